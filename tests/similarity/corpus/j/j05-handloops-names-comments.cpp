/*
 * Answers the questions mostly with plain loops over the album list, using sorted sets for the
 * link walk. Reachable titles are found in rounds: the current edge is stepped forward, known
 * titles are removed, and the remainder is both merged into the total and used as the next edge.
 * Author counts are recomputed for each comparison, while prices and reach sizes go into vectors
 * sized beforehand. An empty archive yields -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// one step forward from every title in `current`
std::set<std::string> stepFrom(const std::list<Album>& shelf, const std::set<std::string>& current) {
    std::vector<Album> out;
    for (const Album& a : shelf)
        if (current.count(a.getTitolo()) > 0) out.push_back(a);
    std::set<std::string> next;
    // The iterator is only a hint for the insertion; the set still sorts the links and ignores
    // repeats.
    for (const Album& a : out) next.insert(next.end(), a.getCollegamentoA());
    return next;
}

// grow the set until a step brings nothing new
int grownSize(const std::list<Album>& shelf, const std::string& origin) {
    std::set<std::string> all;
    // origin is a place to start from, not a reached title, so it is absent from all until a link
    // leads to it.
    std::set<std::string> edge{origin};
    while (!edge.empty()) {
        const std::set<std::string> step = stepFrom(shelf, edge);
        std::set<std::string> newer;
        // Both inputs must be sorted, which std::set ensures. When step holds nothing beyond all,
        // newer is empty and the loop ends, even if links are circular.
        std::set_difference(step.begin(), step.end(), all.begin(), all.end(),
                            std::inserter(newer, newer.end()));
        std::set<std::string> merged;
        std::set_union(all.begin(), all.end(), newer.begin(), newer.end(),
                       std::inserter(merged, merged.end()));
        // Swapping hands over the new contents without copying; merged and newer are discarded at
        // the end of the round.
        all.swap(merged);
        edge.swap(newer);
    }
    return static_cast<int>(all.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const auto countOf = [this](const Album& a) {
        long n = 0;
        for (const Album& b : content)
            if (b.getAutore() == a.getAutore()) ++n;
        return n;
    };
    // only a strictly bigger count moves the pick, so the earliest wins ties
    auto pick = content.begin();
    // Starting from the second album is valid because the list is not empty; with one album the
    // loop does not run.
    for (auto it = std::next(content.begin()); it != content.end(); ++it)
        if (countOf(*pick) < countOf(*it)) pick = it;
    const std::string who = pick->getAutore();
    int money = 0;
    for (const Album& a : content)
        money = a.getAutore() == who ? money + a.getPrezzo() : money;
    return money;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> cost(content.size());
    // slot advances once per album, and the vector has exactly that many places, so it never runs
    // past the end.
    auto slot = cost.begin();
    for (const Album& a : content) *slot++ = a.getPrezzo();
    std::sort(cost.begin(), cost.end());
    // Five prices give index 2, the true middle; four also give index 2, the upper middle.
    return cost[cost.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<int> sizes(content.size());
    auto slot = sizes.begin();
    for (const Album& a : content) *slot++ = grownSize(content, a.getTitolo());
    // Valid to dereference because sizes has one element per album and the archive is not empty.
    auto biggest = sizes.begin();
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        if (*biggest < *it) biggest = it;
    return *biggest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return grownSize(content, content.front().getTitolo());
}
