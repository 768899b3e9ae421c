/*
 * Answers four album queries with hash maps, hash sets and tuples. Links become a graph from title
 * to targets, which spread_from explores in rounds from a given title. Author figures are gathered
 * in one pass and then compared as tuples, so the unspecified order of the hash map does not
 * affect the result. All four methods return -1 when content is empty.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using Graph = std::unordered_map<std::string, std::vector<std::string>>;

auto make_graph(const std::list<Album>& albums) {
    Graph graph;
    // Indexing creates the list on first use, and albums sharing a title add their links to the
    // same list.
    for (const auto& album : albums) graph[album.getTitolo()].push_back(album.getCollegamentoA());
    return graph;
}

// Layer by layer, like `frontier = {y for x in frontier for y in g[x]} - seen`.
auto spread_from(const Graph& graph, const std::string& start) {
    auto seen = std::unordered_set<std::string>{};
    auto frontier = std::unordered_set<std::string>{start};
    while (!frontier.empty()) {
        auto next = std::unordered_set<std::string>{};
        for (const auto& node : frontier) {
            // A target that is no album's title has no entry in the graph. It still counts as
            // seen, but leads nowhere further.
            auto found = graph.find(node);
            if (found == graph.end()) continue;
            for (const auto& target : found->second)
                if (seen.insert(target).second) next.insert(target);
        }
        frontier = std::move(next);
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // author -> (albums, total price, position of the first album)
    auto stats = std::unordered_map<std::string, std::tuple<int, int, int>>{};
    auto position = 0;
    for (const auto& album : content) {
        // The position is written only when the author is new. The names bind to the stored tuple,
        // so the additions change the map itself.
        auto& [albums, total, first] = stats.try_emplace(album.getAutore(), 0, 0, position).first->second;
        albums += 1;
        total += album.getPrezzo();
        ++position;
    }
    // The count of -1 is below any real count, so the first candidate replaces it. On equal
    // counts, first positions 0 and 3 become 0 and -3, and the earlier author wins.
    auto best = std::make_tuple(-1, 0, 0);  // (albums, -first, total)
    for (const auto& [author, entry] : stats) {
        const auto& [albums, total, first] = entry;
        auto candidate = std::make_tuple(albums, -first, total);
        if (candidate > best) best = candidate;
    }
    return std::get<2>(best);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    auto prices = std::vector<int>{};
    for (const auto& album : content) prices.push_back(album.getPrezzo());
    std::sort(prices.begin(), prices.end());
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const auto graph = make_graph(content);
    auto answer = -1;
    // Each title in the graph has at least one link, so the answer ends up at 1 or more.
    for (const auto& [title, links] : graph) answer = std::max(answer, spread_from(graph, title));
    return answer;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return spread_from(make_graph(content), content.front().getTitolo());
}
