/*
 * Works out an author total, a middle price and two link counts from content, with explicit loops
 * and -1 for an empty list. The link counts share walkSize, a depth-first walk that searches the
 * album list anew for each pending title. metodo3 takes the largest walk over all album titles,
 * metodo4 the walk from the first album only.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

int walkSize(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> seen;
    std::vector<std::string> pending{start};
    while (!pending.empty()) {
        const std::string title = pending.back();
        pending.pop_back();
        for (const Album& a : albums) {
            // The start is not put in seen, so it counts only if a link leads to it: A -> B alone
            // gives 1, A -> B -> A gives 2.
            if (a.getTitolo() == title && seen.insert(a.getCollegamentoA()).second)
                pending.push_back(a.getCollegamentoA());
        }
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    std::map<std::string, int> tally;
    for (const Album& a : content)
        ++tally[a.getAutore()];

    std::string leader;
    int leaderCount = 0;
    for (const Album& a : content) {
        const int c = tally[a.getAutore()];
        // Needs the finished tally. For authors P, Q, Q, P both have 2, and P, seen first, is
        // kept.
        if (c > leaderCount) {
            leaderCount = c;
            leader = a.getAutore();
        }
    }

    int sum = 0;
    for (const Album& a : content)
        if (a.getAutore() == leader)
            sum += a.getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> prices;
    for (const Album& a : content)
        prices.push_back(a.getPrezzo());
    std::sort(prices.begin(), prices.end());
    // The list is not empty here, so half the size is always a valid index.
    return prices.at(prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    const std::list<Album>& albums = content;
    int best = -1;
    for (const Album& a : albums)
        best = std::max(best, walkSize(albums, a.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return walkSize(content, content.front().getTitolo());
}
