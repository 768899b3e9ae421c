/*
 * Answers the album queries through static helpers that keep no state, doing the work in the
 * non-empty branch and ending in -1 otherwise. countReachable repeatedly takes a title from a
 * queue, gets its links from linksOf and queues the unseen ones, and both link queries use its
 * result. The author query needs the tally from countAlbumsPerAuthor before it can choose whose
 * prices to total.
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
    static std::vector<std::string> linksOf(const std::list<Album>& albums, const std::string& title) {
        std::vector<std::string> result;
        for (std::list<Album>::const_iterator i = albums.begin(); i != albums.end(); ++i) {
            // The whole list is scanned even after a match, since more than one album can carry
            // the title and each contributes a link.
            if (i->getTitolo() != title) {
                continue;
            }
            result.push_back(i->getCollegamentoA());
        }
        return result;
    }

    // Breadth-first visit; the start title is not marked as visited on purpose.
    static int countReachable(const std::list<Album>& albums, const std::string& start) {
        std::queue<std::string> toVisit;
        std::set<std::string> visited;
        // Queued but not marked, so the start enters the result only when a link leads to it.
        toVisit.push(start);
        while (!toVisit.empty()) {
            std::string current = toVisit.front();
            toVisit.pop();
            std::vector<std::string> next = linksOf(albums, current);
            for (unsigned int k = 0; k < next.size(); ++k) {
                // Skipping seen titles keeps the queue finite when links form a loop; a title
                // linking to itself gives 1, not an endless visit.
                if (visited.find(next[k]) != visited.end()) {
                    continue;
                }
                visited.insert(next[k]);
                toVisit.push(next[k]);
            }
        }
        // The set size counts distinct titles, however many links lead to each.
        return (int) visited.size();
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

    static std::map<std::string, int> countAlbumsPerAuthor(const std::list<Album>& albums) {
        std::map<std::string, int> counter;
        for (std::list<Album>::const_iterator i = albums.begin(); i != albums.end(); ++i) {
            // Missing keys begin at 0, so an author with three albums ends at 3.
            counter[i->getAutore()] += 1;
        }
        return counter;
    }
};

int ArchivioMusicale::metodo4() {
    if (!this->content.empty()) {
        return ArchiveUtils::countReachable(this->content, this->content.front().getTitolo());
    }
    // Reached only for an empty list, which has no front album to start from.
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!this->content.empty()) {
        std::set<std::string> alreadyTried;
        int maximum = -1;
        for (std::list<Album>::iterator i = this->content.begin(); i != this->content.end(); ++i) {
            std::string title = i->getTitolo();
            // Each distinct title is explored once; a repeat would give the same number again.
            if (alreadyTried.count(title) == 0) {
                alreadyTried.insert(title);
                int reachable = ArchiveUtils::countReachable(this->content, title);
                if (reachable > maximum) {
                    maximum = reachable;
                }
            }
        }
        return maximum;
    }
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (!this->content.empty()) {
        std::map<std::string, int> counter = ArchiveUtils::countAlbumsPerAuthor(this->content);
        int topCount = 0;
        std::string topAuthor;
        // walk in list order, so that on a tie the earlier author stays
        for (std::list<Album>::iterator i = this->content.begin(); i != this->content.end(); ++i) {
            int count = counter[i->getAutore()];
            // Equal counts are skipped too, so with counts 2 for X and 2 for Y the author met
            // first keeps the lead.
            if (count <= topCount) {
                continue;
            }
            topCount = count;
            topAuthor = i->getAutore();
        }
        // Runs after the walk is complete, because a later author could still overtake the current
        // leader.
        return ArchiveUtils::sumPricesOf(this->content, topAuthor);
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!this->content.empty()) {
        // min-heap: after popping n/2 prices the top is the one at position n/2
        std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
        for (std::list<Album>::iterator i = this->content.begin(); i != this->content.end(); ++i) {
            heap.push(i->getPrezzo());
        }
        // Integer division rounds down, so 5 prices drop 2 and leave the third smallest, while 4
        // drop 2 and leave the upper of the middle pair. At least one price remains for top().
        std::size_t toDrop = this->content.size() / 2;
        for (std::size_t k = 0; k < toDrop; ++k) {
            heap.pop();
        }
        return heap.top();
    }
    return -1;
}
