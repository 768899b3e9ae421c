/*
 * Computes four archive figures, using ordered containers where order decides the result and hash
 * containers for the search over many starts. Author statistics carry the position of the first
 * album so that ties can be settled after sorting by name. The two link queries use different
 * walks: one follows a stack from each distinct title, the other expands whole levels with set
 * operations. Both count titles reached by at least one link. An empty list gives -1 before any
 * container is read.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    // author -> (position of first album, number of albums, total price)
    std::map<std::string, std::tuple<int, int, int>> table;
    int position = 0;
    for (const Album& a : content) {
        auto found = table.find(a.getAutore());
        // `position` is stored only when the author is new, so it stays the index of that author's
        // first album.
        if (found == table.end())
            found = table.emplace(a.getAutore(), std::make_tuple(position, 0, 0)).first;
        std::get<1>(found->second) += 1;
        std::get<2>(found->second) += a.getPrezzo();
        ++position;
    }
    // most albums; among equals, the smallest first position
    auto better = [](const std::tuple<int, int, int>& x, const std::tuple<int, int, int>& y) {
        if (std::get<1>(x) != std::get<1>(y))
            return std::get<1>(x) > std::get<1>(y);
        return std::get<0>(x) < std::get<0>(y);
    };
    // The map is ordered by author name, so the position in the tuple has to settle ties. If Z has
    // album 0 and A has album 1, A is the first candidate, but Z wins because 0 is less than 1.
    auto winner = table.begin();
    for (auto it = table.begin(); it != table.end(); ++it)
        if (better(it->second, winner->second))
            winner = it;
    return std::get<2>(winner->second);
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    const auto half = static_cast<int>(content.size() / 2);
    std::map<int, int> copies;
    for (auto it = content.begin(); it != content.end(); ++it)
        copies[it->getPrezzo()] += 1;
    auto bucket = copies.begin();
    int passed = 0;
    // No end check is needed: the counts add up to the list size, which is greater than `half`, so
    // the loop stops at a valid bucket. For 2, 2, 5, 8 `half` is 2; the two 2s are passed and 5 is
    // returned.
    while (passed + bucket->second <= half) {
        passed += bucket->second;
        ++bucket;
    }
    return bucket->first;
}

namespace {
using Arrows = std::unordered_multimap<std::string, std::string>;

[[nodiscard]] int distinctTargets(const Arrows& arrows, std::string_view origin) {
    std::vector<std::string> stack{std::string(origin)};
    // The origin is not placed here at the start, so it counts only when some arrow leads back to
    // it.
    std::unordered_set<std::string> met;
    while (!stack.empty()) {
        const std::string at = std::move(stack.back());
        stack.pop_back();
        const auto [first, last] = arrows.equal_range(at);
        for (auto a = first; a != last; ++a)
            if (auto [where, isNew] = met.insert(a->second); isNew)
                stack.push_back(*where);
    }
    return static_cast<int>(met.size());
}
}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    Arrows arrows;
    for (auto it = content.begin(); it != content.end(); ++it)
        arrows.emplace(it->getTitolo(), it->getCollegamentoA());
    std::unordered_set<std::string> done;
    int most = -1;
    for (auto it = content.begin(); it != content.end(); ++it) {
        auto name = it->getTitolo();
        // A title shared by several albums is used as a start once, since all their arrows are
        // already in the table under that one key.
        if (!done.insert(name).second)
            continue;
        if (const int n = distinctTargets(arrows, name); n > most)
            most = n;
    }
    return most;
}

// Frontier by frontier: each round takes the links of the frontier's titles
// and keeps only those never reached before.
int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    // The inner set merges equal links from albums that share a title.
    std::map<std::string, std::set<std::string>> next;
    for (const Album& a : content)
        next[a.getTitolo()].insert(a.getCollegamentoA());

    std::set<std::string> reached;
    std::set<std::string> frontier{content.front().getTitolo()};
    while (!frontier.empty()) {
        std::set<std::string> step;
        for (const std::string& t : frontier) {
            // find, unlike operator[], adds no empty entry for a linked title that has no album.
            auto links = next.find(t);
            if (links != next.end())
                step.insert(links->second.begin(), links->second.end());
        }
        // The old level must go before the new one is written. Left in place, its titles would be
        // expanded again and the loop would not end.
        frontier.clear();
        // set_difference needs both inputs sorted the same way, which the sets guarantee. With
        // links A to B and B to A, the levels are A, B, A, and then empty, so the count is 2.
        std::set_difference(step.begin(), step.end(), reached.begin(), reached.end(),
                            std::inserter(frontier, frontier.end()));
        reached.insert(frontier.begin(), frontier.end());
    }
    return static_cast<int>(reached.size());
}
