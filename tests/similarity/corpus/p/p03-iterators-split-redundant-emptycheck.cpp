/*
 * Answers the author, price and link questions mostly with heaps, reading the member list directly
 * and returning -1 when it is empty. The favourite author is the top of a heap of tuples, the
 * median sits between two balanced heaps, and the link count expands titles from a heap while a
 * set remembers what was met. The asserts state size rules that follow from how these containers
 * are filled.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <functional>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// (count, -position of the author's first album, author): the largest entry
// is the most frequent author, and on a tie the one that appeared first.
using AuthorEntry = std::tuple<int, int, std::string>;

int reachFrom(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> seen;
    // the frontier is a heap too; the order of expansion does not change the set
    std::priority_queue<std::string, std::vector<std::string>, std::greater<std::string>> frontier;
    // The start is not put in seen, so it is counted only if some link points back to it.
    frontier.push(start);
    while (!frontier.empty()) {
        const std::string title = frontier.top();
        frontier.pop();
        // Each expanded title scans the whole list, which also picks up the links of several
        // albums sharing that title.
        for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
            if (it->getTitolo() != title) continue;
            const std::string link = it->getCollegamentoA();
            if (seen.count(link) == 0) {
                seen.insert(link);
                frontier.push(link);
            }
        }
    }
    // Each entry in seen came from the link of some album, so there cannot be more entries than
    // albums.
    assert(seen.size() <= albums.size());
    return static_cast<int>(seen.size());
}

int countOf(const std::list<Album>& albums, const std::string& author) {
    int count = 0;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
        if (it->getAutore() == author) ++count;
    return count;
}

// The list must not be empty, because top() on an empty heap is undefined.
std::string favouriteAuthor(const std::list<Album>& albums) {
    std::priority_queue<AuthorEntry> ranking;
    std::set<std::string> pushed;
    int pos = 0;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        const std::string author = it->getAutore();
        // An author enters once, at the first album. With X at 0 and Y at 1 both counting 2, (2,
        // 0, X) beats (2, -1, Y).
        if (pushed.insert(author).second) ranking.push(AuthorEntry(countOf(albums, author), -pos, author));
        ++pos;
    }
    return std::get<2>(ranking.top());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        const std::string winner = favouriteAuthor(content);
        int total = 0;
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
            if (it->getAutore() == winner) total += it->getPrezzo();
        return total;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        // low: the smaller half (max-heap), high: the larger half (min-heap).
        // high always holds ceil(n/2) prices, so its top sits at position n/2.
        std::priority_queue<int> low;
        std::priority_queue<int, std::vector<int>, std::greater<int>> high;
        std::ostringstream trace;
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it) {
            low.push(it->getPrezzo());
            // Passing the new price through low sends the largest of the small side up, so no
            // price in low exceeds one in high. For 5, 1, 3 the heaps end as low {1} and high {3,
            // 5}, giving 3.
            high.push(low.top());
            low.pop();
            if (high.size() > low.size() + 1) {
                low.push(high.top());
                high.pop();
            }
            trace << low.size() << "/" << high.size() << " ";
        }
        // For five prices this is 5 - 2 = 3, the rounded-up half.
        assert(high.size() == content.size() - content.size() / 2);
        return high.top();
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        std::priority_queue<int> sizes;
        // Albums sharing a title push the same size again, which leaves the maximum unchanged.
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
            sizes.push(reachFrom(content, it->getTitolo()));
        return sizes.empty() ? -1 : sizes.top();
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) return reachFrom(content, content.begin()->getTitolo());
    return -1;
}
