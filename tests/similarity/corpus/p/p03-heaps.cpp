#include "ArchivioMusicale.h"

#include <functional>
#include <queue>
#include <set>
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
    frontier.push(start);
    while (!frontier.empty()) {
        const std::string title = frontier.top();
        frontier.pop();
        for (const Album& a : albums) {
            if (a.getTitolo() != title) continue;
            const std::string link = a.getCollegamentoA();
            if (seen.count(link) == 0) {
                seen.insert(link);
                frontier.push(link);
            }
        }
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::priority_queue<AuthorEntry> ranking;
    std::set<std::string> pushed;
    int pos = 0;
    for (const Album& a : content) {
        const std::string author = a.getAutore();
        if (pushed.insert(author).second) {
            int count = 0;
            for (const Album& b : content)
                if (b.getAutore() == author) ++count;
            ranking.push(AuthorEntry(count, -pos, author));
        }
        ++pos;
    }

    const std::string winner = std::get<2>(ranking.top());
    int total = 0;
    for (const Album& a : content)
        if (a.getAutore() == winner) total += a.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    // low: the smaller half (max-heap), high: the larger half (min-heap).
    // high always holds ceil(n/2) prices, so its top sits at position n/2.
    std::priority_queue<int> low;
    std::priority_queue<int, std::vector<int>, std::greater<int>> high;
    for (const Album& a : content) {
        low.push(a.getPrezzo());
        high.push(low.top());
        low.pop();
        if (high.size() > low.size() + 1) {
            low.push(high.top());
            high.pop();
        }
    }
    return high.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    std::priority_queue<int> sizes;
    for (const Album& a : content) sizes.push(reachFrom(content, a.getTitolo()));
    return sizes.top();
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachFrom(content, content.front().getTitolo());
}
