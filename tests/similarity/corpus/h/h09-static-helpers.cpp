/*
 * Serves the four album queries from a set of stateless static helpers, after each query has
 * turned an empty list into -1. Counting albums per author comes first and totalling the winner's
 * prices second; both reachability queries go through countReachable, which asks linksOf for the
 * outgoing links of one title at a time. The middle price uses only a local heap.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

// Utility class: every query of the archive is built from these.
class ArchiveUtils {
public:
    static std::map<std::string, int> countAlbumsPerAuthor(const std::list<Album>& albums) {
        std::map<std::string, int> counter;
        for (std::list<Album>::const_iterator i = albums.begin(); i != albums.end(); ++i) {
            // A new author starts at 0 through operator[], so no separate insertion is needed.
            counter[i->getAutore()] += 1;
        }
        return counter;
    }

    static int sumPricesOf(const std::list<Album>& albums, const std::string& author) {
        int result = 0;
        for (std::list<Album>::const_iterator i = albums.begin(); i != albums.end(); ++i) {
            if (i->getAutore() == author) {
                result += i->getPrezzo();
            }
        }
        return result;
    }

    static std::vector<std::string> linksOf(const std::list<Album>& albums, const std::string& title) {
        std::vector<std::string> result;
        for (std::list<Album>::const_iterator i = albums.begin(); i != albums.end(); ++i) {
            if (i->getTitolo() == title) {
                // Several albums may share a title, so all their links are collected in list
                // order; repeated targets are left for the visited check to drop.
                result.push_back(i->getCollegamentoA());
            }
        }
        return result;
    }

    // Breadth-first visit; the start title is not marked as visited on purpose.
    static int countReachable(const std::list<Album>& albums, const std::string& start) {
        std::set<std::string> visited;
        std::queue<std::string> toVisit;
        toVisit.push(start);
        while (!toVisit.empty()) {
            std::string current = toVisit.front();
            toVisit.pop();
            std::vector<std::string> next = linksOf(albums, current);
            for (unsigned int k = 0; k < next.size(); ++k) {
                // Marking on entry to the queue bounds the work and ends cycles. With A->B and
                // B->A, starting at A visits B, then A, and returns 2; without the second link it
                // returns 1.
                if (visited.find(next[k]) == visited.end()) {
                    visited.insert(next[k]);
                    toVisit.push(next[k]);
                }
            }
        }
        return (int) visited.size();
    }
};

int ArchivioMusicale::metodo1() {
    if (this->content.empty()) {
        return -1;
    }
    std::map<std::string, int> counter = ArchiveUtils::countAlbumsPerAuthor(this->content);
    std::string topAuthor;
    int topCount = 0;
    // walk in list order, so that on a tie the earlier author stays
    for (std::list<Album>::iterator i = this->content.begin(); i != this->content.end(); ++i) {
        // The key is always present, because counter was built from this same list.
        int count = counter[i->getAutore()];
        if (count > topCount) {
            topCount = count;
            topAuthor = i->getAutore();
        }
    }
    return ArchiveUtils::sumPricesOf(this->content, topAuthor);
}

int ArchivioMusicale::metodo2() {
    if (this->content.empty()) {
        return -1;
    }
    // min-heap: after popping n/2 prices the top is the one at position n/2
    std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
    for (std::list<Album>::iterator i = this->content.begin(); i != this->content.end(); ++i) {
        heap.push(i->getPrezzo());
    }
    std::size_t toDrop = this->content.size() / 2;
    // Each pop removes the smallest price left. For 9, 3, 7, 5 two pops remove 3 and 5, and the
    // top is 7; a single price needs no pop.
    for (std::size_t k = 0; k < toDrop; ++k) {
        heap.pop();
    }
    return heap.top();
}

int ArchivioMusicale::metodo3() {
    if (this->content.empty()) {
        return -1;
    }
    // Below any possible count, so the first title tried always replaces it.
    int maximum = -1;
    std::set<std::string> alreadyTried;
    for (std::list<Album>::iterator i = this->content.begin(); i != this->content.end(); ++i) {
        std::string title = i->getTitolo();
        // The count depends only on the title, so a second album with the same title can be
        // skipped.
        if (alreadyTried.count(title) > 0) {
            continue;
        }
        alreadyTried.insert(title);
        int reachable = ArchiveUtils::countReachable(this->content, title);
        if (reachable > maximum) {
            maximum = reachable;
        }
    }
    return maximum;
}

int ArchivioMusicale::metodo4() {
    if (this->content.empty()) {
        return -1;
    }
    // front() requires a non-empty list, which the check above ensures.
    return ArchiveUtils::countReachable(this->content, this->content.front().getTitolo());
}
