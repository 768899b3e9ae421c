/*
 * Answers four album queries, with the author query split into a gathering step and a choosing
 * step. collect makes one pass over the albums and pick compares the resulting tuples, while
 * make_graph and spread_from serve the two link queries. The assertions state facts that the
 * surrounding code already guarantees, and the results do not depend on them. An empty list gives
 * -1 before any helper runs.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using Graph = std::unordered_map<std::string, std::vector<std::string>>;
using Stats = std::unordered_map<std::string, std::tuple<int, int, int>>;

auto make_graph(const std::list<Album>& albums) {
    Graph graph;
    for (const auto& album : albums) graph[album.getTitolo()].push_back(album.getCollegamentoA());
    return graph;
}

// breadth by breadth: each round keeps only the targets not seen before
auto spread_from(const Graph& graph, const std::string& start) {
    // seen starts without the start title, so a lone link from A to B counts 1 and a link from A
    // to itself also counts 1. Titles already in seen are not queued again, which ends cycles.
    auto seen = std::unordered_set<std::string>{};
    auto frontier = std::unordered_set<std::string>{start};
    auto rounds = 0;
    while (!frontier.empty()) {
        auto next = std::unordered_set<std::string>{};
        for (const auto& node : frontier) {
            auto found = graph.find(node);
            if (found != graph.end()) {
                for (const auto& target : found->second)
                    if (seen.insert(target).second) next.insert(target);
            }
        }
        frontier = std::move(next);
        ++rounds;
    }
    // The frontier begins with one title, so at least one round has run.
    assert(rounds >= 1);
    return static_cast<int>(seen.size());
}

// per author: how many albums, their price, where the first one is
auto collect(const std::list<Album>& albums) {
    auto stats = Stats{};
    auto position = 0;
    for (const auto& album : albums) {
        // try_emplace leaves an existing entry alone, so first stays at the author's earliest
        // position while the count and total grow.
        auto& [albums_of, total, first] = stats.try_emplace(album.getAutore(), 0, 0, position).first->second;
        albums_of += 1;
        total += album.getPrezzo();
        ++position;
    }
    assert(position == static_cast<int>(albums.size()));
    return stats;
}

auto pick(const Stats& stats) {
    // Entries such as (2, -1, 30) and (2, -4, 80) tie on the count, so -1 wins over -4 and the
    // result is 30. The total does not decide, as two authors cannot share a first position.
    auto best = std::make_tuple(-1, 0, 0);  // most albums, then the earliest
    for (const auto& [author, entry] : stats) {
        const auto& [albums_of, total, first] = entry;
        auto candidate = std::make_tuple(albums_of, -first, total);
        if (!(candidate > best)) continue;
        best = candidate;
    }
    return std::get<2>(best);
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto stats = collect(content);
    assert(!stats.empty());
    return pick(stats);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    auto prices = std::vector<int>{};
    for (const auto& album : content) prices.push_back(album.getPrezzo());
    std::sort(prices.begin(), prices.end());
    assert(prices.size() == content.size());
    // Integer division picks the upper middle: sorted prices 3, 5, 7, 9 give index 2, which is 7.
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const auto graph = make_graph(content);
    auto answer = -1;
    for (const auto& [title, links] : graph) answer = std::max(answer, spread_from(graph, title));
    return answer;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    auto first_title = content.front().getTitolo();
    return spread_from(make_graph(content), first_title);
}
