// Four right queries written out line by line, as an examinee writes them,
// for the debugger's test: each marked line is where a breakpoint goes.
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> counts;
    for (const Album& album : content) counts[album.getAutore()]++;
    std::string leader;
    int most = 0;
    for (const Album& album : content) {
        int count = counts[album.getAutore()];  // break in metodo1
        // The strict comparison settles ties in favour of the author met first in the list: for
        // authors A, B, B, A both counts are 2, A leads from the first album, and B's 2 doesn't
        // replace it.
        if (count > most) {
            most = count;
            leader = album.getAutore();
        }
    }
    int total = 0;
    for (const Album& album : content) {
        if (album.getAutore() == leader) total += album.getPrezzo();
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (const Album& album : content) prices.push_back(album.getPrezzo());
    std::sort(prices.begin(), prices.end());  // break in metodo2
    std::size_t middle = prices.size() / 2;
    // An even count takes the upper of the two middle prices: for 10, 20, 30, 40 the index is 2,
    // giving 30.
    return prices[middle];
}

namespace {

// Counts the distinct titles reached by following links. The start counts only if a link leads
// back to it, and a linked title counts even when no album bears it.
int reachableFrom(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> reached;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        std::string title = todo.back();
        todo.pop_back();
        for (const Album& album : albums) {
            if (album.getTitolo() != title) continue;
            // Only a title's first insertion queues it, so circular links can't keep the loop
            // going.
            if (reached.insert(album.getCollegamentoA()).second) {
                todo.push_back(album.getCollegamentoA());
            }
        }
    }
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int best = 0;
    for (const Album& album : content) {
        int reached = reachableFrom(content, album.getTitolo());  // break in metodo3
        best = std::max(best, reached);
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::string start = content.front().getTitolo();  // break in metodo4
    int reached = reachableFrom(content, start);
    return reached;
}
