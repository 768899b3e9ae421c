#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using Graph = std::unordered_map<std::string, std::vector<std::string>>;

Graph make_graph(const std::list<Album>& records) {
    Graph graph;
    for (const Album& record : records) {
        graph[record.getTitolo()].push_back(record.getCollegamentoA());
    }
    return graph;
}

int count_reached(const Graph& graph, const std::string& origin) {
    std::unordered_set<std::string> visited;
    std::vector<std::string> frontier{origin};
    while (!frontier.empty()) {
        const std::string current = frontier.back();
        frontier.pop_back();
        const Graph::const_iterator hit = graph.find(current);
        if (hit == graph.end()) continue;
        for (const std::string& next : hit->second) {
            if (visited.insert(next).second) frontier.push_back(next);
        }
    }
    return static_cast<int>(visited.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::unordered_map<std::string, int> tally;
    for (const Album& record : content) ++tally[record.getAutore()];

    // scanning in list order with a strict > keeps the earliest author on ties
    std::string leader;
    int leader_count = 0;
    for (const Album& record : content) {
        const int c = tally[record.getAutore()];
        if (c > leader_count) {
            leader_count = c;
            leader = record.getAutore();
        }
    }

    int total = 0;
    for (const Album& record : content) {
        if (record.getAutore() == leader) total += record.getPrezzo();
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::vector<int> values;
    values.reserve(content.size());
    for (const Album& record : content) values.push_back(record.getPrezzo());
    const std::vector<int>::iterator mid = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    const Graph graph = make_graph(content);
    int best = 0;
    for (const Graph::value_type& entry : graph) {
        best = std::max(best, count_reached(graph, entry.first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return count_reached(make_graph(content), content.front().getTitolo());
}
