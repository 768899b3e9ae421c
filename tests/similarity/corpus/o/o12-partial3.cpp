/*
 * Answers the album queries mainly with ordered containers, whose sorting does the selection: a
 * set ranks the authors and a multiset orders the prices. For links, metodo3 walks a sorted table
 * from each distinct title through walkSorted, while metodo4 rescans the album list until its set
 * of titles stops growing. Both count a starting title only when a link leads to it. An empty list
 * returns -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // author -> (first position, prices)
    std::map<std::string, std::pair<int, std::vector<int>>> groups;
    int pos = 0;
    for (const Album& a : content) {
        // insert leaves an existing author untouched, yet pos still advances for each album.
        // Authors X, Y, X therefore store positions 0 for X and 1 for Y.
        auto ins = groups.insert({a.getAutore(), {pos++, {}}});
        ins.first->second.second.push_back(a.getPrezzo());
    }
    // ordered by more albums first, then earlier first album
    std::set<std::tuple<int, int, int>> ranking;
    for (const auto& g : groups) {
        int total = 0;
        for (int p : g.second.second) total += p;
        // The count is negated so that the largest comes first in ascending order. Two albums
        // starting at position 0 with total 30 become (-2, 0, 30). First positions differ between
        // authors, so the total never decides the rank.
        ranking.insert(std::make_tuple(-(int)g.second.second.size(), g.second.first, total));
    }
    return std::get<2>(*ranking.begin());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> prices;
    for (const Album& a : content) prices.insert(a.getPrezzo());
    // Steps n/2 places from the smallest price. Duplicates are kept by the multiset, so each album
    // counts.
    return *std::next(prices.begin(), prices.size() / 2);
}

namespace {

typedef std::pair<std::string, std::string> Hop;

bool hopLess(const Hop& x, const Hop& y) { return x.first < y.first; }

int walkSorted(const std::vector<Hop>& hops, const std::string& root) {
    std::vector<std::string> sortedSeen;  // kept sorted
    std::vector<std::string> found;  // discovery order
    std::string at = root;
    std::size_t headIdx = 0;
    bool go = true;
    while (go) {
        // Needs hops sorted by title, and yields the adjacent run of links that leave `at`, or an
        // empty span if no album has that title.
        std::pair<std::vector<Hop>::const_iterator, std::vector<Hop>::const_iterator> span =
            std::equal_range(hops.begin(), hops.end(), Hop(at, std::string()), hopLess);
        while (span.first != span.second) {
            const std::string& dest = span.first->second;
            if (!std::binary_search(sortedSeen.begin(), sortedSeen.end(), dest)) {
                sortedSeen.insert(std::upper_bound(sortedSeen.begin(), sortedSeen.end(), dest), dest);
                found.push_back(dest);
            }
            ++span.first;
        }
        // The root is handled on the first round, and later rounds take titles from found until
        // none is left to expand.
        go = headIdx < found.size();
        if (go) at = found[headIdx++];
    }
    return (int)sortedSeen.size();
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<Hop> hops;
    for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        hops.push_back(Hop(it->getTitolo(), it->getCollegamentoA()));
    std::sort(hops.begin(), hops.end());
    int peak = -1;
    for (std::vector<Hop>::size_type k = 0; k < hops.size(); ++k) {
        if (k != 0 && hops[k - 1].first == hops[k].first) continue;
        peak = std::max(peak, walkSorted(hops, hops[k].first));
    }
    return peak;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const std::string first = content.front().getTitolo();
    std::set<std::string> got;
    std::size_t before;
    // One pass may miss links that stand earlier in the list. With F to X, Y to Z, X to Y, the
    // first pass finds X and Y, the second Z, and the third adds nothing, so the result is 3.
    do {
        before = got.size();
        for (const Album& a : content)
            if (a.getTitolo() == first || got.count(a.getTitolo())) got.insert(a.getCollegamentoA());
    } while (got.size() != before);
    return (int)got.size();
}
