/*
 * Answers four album queries, building a map from title to link targets for the reachability ones
 * and a map of per-artist totals for the author one. The walk expands whole layers of titles and
 * collects what it reaches in one set. The price query sorts a plain vector. Each method returns
 * -1 for an empty list before building anything.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Adjacency = std::map<std::string, std::vector<std::string>>;

Adjacency adjacency_of(const std::list<Album>& records) {
    Adjacency adj;
    for (const Album& rec : records) adj[rec.getTitolo()].push_back(rec.getCollegamentoA());
    return adj;
}

// Layer by layer, like `layer = {y for x in layer for y in g[x]} - closed`.
int reachable(const Adjacency& adj, const std::string& root) {
    // root starts in the layer but not in closed, so it is counted only when a link leads back to
    // it. With A to B and B to A the layers are A, B, A, then empty, and the result is 2.
    std::set<std::string> closed;
    std::set<std::string> layer{root};
    while (!layer.empty()) {
        std::set<std::string> upcoming;
        for (const std::string& node : layer) {
            Adjacency::const_iterator hit = adj.find(node);
            if (hit == adj.end()) continue;
            for (const std::string& dest : hit->second)
                if (closed.insert(dest).second) upcoming.insert(dest);
        }
        layer = std::move(upcoming);
    }
    return static_cast<int>(closed.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // artist -> (albums, total price, index of the first album)
    std::map<std::string, std::tuple<int, int, int>> info;
    int index = 0;
    for (const Album& rec : content) {
        // try_emplace stores the index only for a new artist, so firstAt keeps the first position
        // while n and cash are updated in place through the references.
        auto& [n, cash, firstAt] = info.try_emplace(rec.getAutore(), 0, 0, index).first->second;
        n += 1;
        cash += rec.getPrezzo();
        ++index;
    }
    // Tuples compare left to right, and negating the position lets the earlier artist win equal
    // counts: (2, -0, 9) beats (2, -1, 50). Positions are unique, so the total does not decide.
    std::tuple<int, int, int> top = std::make_tuple(-1, 0, 0);  // (albums, -first, total)
    for (const auto& [artist, row] : info) {
        const auto& [n, cash, firstAt] = row;
        std::tuple<int, int, int> cand = std::make_tuple(n, -firstAt, cash);
        if (cand > top) top = cand;
    }
    return std::get<2>(top);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> costs;
    for (const Album& rec : content) costs.push_back(rec.getPrezzo());
    std::sort(costs.begin(), costs.end());
    // Sorted costs 2, 4, 6, 8 give index 2, so the result is 6.
    return costs[costs.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Adjacency adj = adjacency_of(content);
    int result = -1;
    for (const auto& [node, outs] : adj) result = std::max(result, reachable(adj, node));
    return result;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachable(adjacency_of(content), content.front().getTitolo());
}
