/*
 * Computes the same kind of album figures with plain loops: the author with the most albums and
 * what those cost, the middle price, and how many titles can be reached by following links.
 * metodo3 and metodo4 both rest on reachableFrom, which asks linksOf for the targets of one title
 * at a time. Each public method returns -1 for an empty list, so the code after that check may
 * assume at least one album.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::vector<long> counts;
    for (const Album& album : content) {
        long n = 0;
        const std::string author = album.getAutore();
        for (const Album& other : content) {
            if (other.getAutore() == author) {
                ++n;
            }
        }
        counts.push_back(n);
    }
    // the first of equal maxima is the earliest album
    size_t best = 0;
    // The strict comparison keeps the earlier index on a tie: counts 2, 1, 2 leave best at 0.
    for (size_t i = 1; i < counts.size(); ++i) {
        if (counts[i] > counts[best]) {
            best = i;
        }
    }
    // counts was filled in list order, so best is also the leader's distance from the front.
    auto leader = std::next(content.begin(), best);
    const std::string author = leader->getAutore();
    int sum = 0;
    for (const Album& album : content) {
        sum = album.getAutore() == author ? sum + album.getPrezzo() : sum;
    }
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> prices(content.size());
    size_t i = 0;
    for (const Album& album : content) {
        prices[i++] = album.getPrezzo();
    }
    for (size_t j = 1; j < prices.size(); ++j) {
        // Insertion sort: prices before j are already ordered, and the new one moves left until
        // its neighbour is not greater.
        for (size_t k = j; k > 0 && prices[k - 1] > prices[k]; --k) {
            std::swap(prices[k - 1], prices[k]);
        }
    }
    return prices[prices.size() / 2];
}

namespace {

// Albums may share a title, so the whole list is scanned; the set merges equal targets.
std::set<std::string> linksOf(const std::list<Album>& albums, const std::string& title) {
    std::set<std::string> out;
    for (const Album& album : albums) {
        if (album.getTitolo() == title) {
            out.insert(album.getCollegamentoA());
        }
    }
    return out;
}

int reachableFrom(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> reached;
    std::vector<std::string> frontier{start};
    while (!frontier.empty()) {
        std::vector<std::string> next;
        for (const std::string& title : frontier) {
            std::set<std::string> targets = linksOf(albums, title);
            for (const std::string& t : targets) {
                // A target counts even when no album bears that title; it then adds nothing to the
                // next round.
                if (reached.insert(t).second) {
                    next.push_back(t);
                }
            }
        }
        frontier.swap(next);
    }
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> sizes;
    for (const Album& album : content) {
        sizes.push_back(reachableFrom(content, album.getTitolo()));
    }
    // Reading sizes[0] needs the empty check above.
    int best = sizes[0];
    for (int s : sizes) {
        if (s > best) {
            best = s;
        }
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return reachableFrom(content, content.front().getTitolo());
}
