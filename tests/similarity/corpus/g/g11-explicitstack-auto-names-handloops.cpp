/*
 * Finds the top artist's total, the middle price and the link reach, using standard algorithms for
 * the first two and a hand-written loop for the last. reachable keeps a list of titles still to
 * expand, so long chains of links do not deepen the call stack. The third method runs it from each
 * album and keeps the maximum, the fourth runs it once from the first album. All four give -1 for
 * an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::vector<std::string> artists;
    std::transform(content.begin(), content.end(), std::back_inserter(artists),
                   [](const Album& r) { return r.getAutore(); });

    // One tally per album, in list order, so a position in tally is also a position in artists.
    std::vector<long> tally;
    std::transform(artists.begin(), artists.end(), std::back_inserter(tally),
                   [&](const std::string& name) { return std::count(artists.begin(), artists.end(), name); });

    // the first of equal maxima is returned, so the earliest artist wins
    const std::vector<long>::iterator peak = std::max_element(tally.begin(), tally.end());
    const std::string chosen = artists[std::distance(tally.begin(), peak)];

    // The starting 0 is an int, so the sum is kept in int like the prices.
    return std::accumulate(content.begin(), content.end(), 0, [&](int s, const Album& r) {
        return s + (r.getAutore() == chosen ? r.getPrezzo() : 0);
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::vector<int> costs(content.size());
    std::transform(content.begin(), content.end(), costs.begin(),
                   [](const Album& r) { return r.getPrezzo(); });
    const std::vector<int>::iterator centre = costs.begin() + costs.size() / 2;
    // Sorting up to and including centre is enough to settle that element; nothing is resized, so
    // the iterator stays valid. Prices 30, 10, 20 put 20 at index 1.
    std::partial_sort(costs.begin(), centre + 1, costs.end());
    return *centre;
}

namespace {

int reachable(const std::list<Album>& records, const std::string& origin) {
    // origin is not placed here, so it is counted only when a link leads to it.
    std::unordered_set<std::string> found;
    std::vector<std::string> todo(1, origin);
    while (!todo.empty()) {
        // Taken by copy because pop_back removes the original.
        const std::string title = todo.back();
        todo.pop_back();
        for (std::list<Album>::const_iterator r = records.begin(); r != records.end(); ++r) {
            // Every album with this title is examined, as titles may repeat; a linked title is
            // queued only the first time it is found.
            if (r->getTitolo() == title && found.insert(r->getCollegamentoA()).second) {
                todo.push_back(r->getCollegamentoA());
            }
        }
    }
    return static_cast<int>(found.size());
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    std::vector<int> widths;
    std::transform(content.begin(), content.end(), std::back_inserter(widths),
                   [this](const Album& r) { return reachable(content, r.getTitolo()); });
    return *std::max_element(widths.begin(), widths.end());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachable(content, content.front().getTitolo());
}
