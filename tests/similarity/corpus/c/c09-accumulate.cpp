/*
 * Derives four numbers from content with standard algorithms and lambdas, giving -1 for an empty
 * list. No link structure is built: walkSize rescans the whole album list for each title it
 * expands, and both link queries rest on it. The author query first tallies, then picks a leader,
 * then sums, in that order, since each step reads the result of the one before.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

int walkSize(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> seen;
    std::vector<std::string> pending{start};
    while (!pending.empty()) {
        // A copy is needed: pop_back destroys the original, and the lambda pushes to pending while
        // still comparing with title.
        const std::string title = pending.back();
        pending.pop_back();
        std::for_each(albums.begin(), albums.end(), [&title, &seen, &pending](const Album& a) {
            // The title test comes first, so insert runs only for links leaving this title; a link
            // is pushed only when newly seen.
            if (a.getTitolo() == title && seen.insert(a.getCollegamentoA()).second)
                pending.push_back(a.getCollegamentoA());
        });
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    std::map<std::string, int> tally;
    std::for_each(content.begin(), content.end(),
                  [&tally](const Album& a) { ++tally[a.getAutore()]; });

    std::string leader;
    int leaderCount = 0;
    // Walking content rather than tally makes a tie go to the author met first in the list, not
    // the alphabetically first.
    std::for_each(content.begin(), content.end(), [&](const Album& a) {
        const int c = tally[a.getAutore()];
        if (c > leaderCount) {
            leaderCount = c;
            leader = a.getAutore();
        }
    });

    return std::accumulate(content.begin(), content.end(), 0,
                           [&leader](int sum, const Album& a) {
                               return a.getAutore() == leader ? sum + a.getPrezzo() : sum;
                           });
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<int> prices;
    std::transform(content.begin(), content.end(), std::back_inserter(prices),
                   [](const Album& a) { return a.getPrezzo(); });
    std::sort(prices.begin(), prices.end());
    // For 3 prices this is index 1, the middle; for 4 it is index 2, the higher of the two middle
    // ones.
    return prices.at(prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    // The lambda below captures this local reference, as a member cannot be named in a simple
    // capture.
    const std::list<Album>& albums = content;
    return std::accumulate(albums.begin(), albums.end(), -1,
                           [&albums](int best, const Album& a) {
                               return std::max(best, walkSize(albums, a.getTitolo()));
                           });
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return walkSize(content, content.front().getTitolo());
}
