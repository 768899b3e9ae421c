/*
 * Turns authors and titles into consecutive integers with Ids, then computes on deques indexed by
 * those integers. makeGraph builds the link graph for metodo3 and metodo4, and reachable counts
 * nodes in it through the recursive explore. The author totals and the median price need no graph.
 * Each public method gives -1 on an empty list, which also guarantees that the front and middle
 * elements used later exist.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace {

// Hands out 0, 1, 2, ... to strings in the order they are first met.
class Ids {
  public:
    int get(const std::string& key) {
        auto hit = table_.find(key);
        if (hit != table_.end()) return hit->second;
        const int fresh = static_cast<int>(table_.size());
        table_.emplace(key, fresh);
        return fresh;
    }
    int count() const { return static_cast<int>(table_.size()); }

  private:
    std::map<std::string, int> table_;
};

struct LinkGraph {
    std::vector<std::deque<int>> out;
    std::deque<int> albumNode;  // node of each album's title, in list order
};

LinkGraph makeGraph(const std::list<Album>& records) {
    Ids ids;
    // Edges wait here until all titles have an id; only then is the size of `out` known.
    std::deque<std::pair<int, int>> edges;
    LinkGraph graph;
    for (const Album& r : records) {
        const int src = ids.get(r.getTitolo());
        const int dst = ids.get(r.getCollegamentoA());
        edges.emplace_back(src, dst);
        graph.albumNode.push_back(src);
    }
    graph.out.resize(ids.count());
    for (const auto& e : edges) graph.out[e.first].push_back(e.second);
    return graph;
}

// Marks and counts a neighbour before descending into it, so cycles end and no node is counted
// twice. The starting node is not marked by the caller, so it counts only when an edge returns to
// it. Recursion goes one call deeper per newly found node along a chain.
void explore(const LinkGraph& graph, int node, std::vector<char>& marked, int& found) {
    for (int next : graph.out[node]) {
        if (!marked[next]) {
            marked[next] = 1;
            ++found;
            explore(graph, next, marked, found);
        }
    }
}

// Nodes reachable from `root` along one or more edges (recursive DFS).
int reachable(const LinkGraph& graph, int root) {
    std::vector<char> marked(graph.out.size(), 0);
    int found = 0;
    explore(graph, root, marked, found);
    return found;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Ids artists;
    std::deque<int> howMany;
    std::deque<int> spent;
    for (const Album& r : content) {
        const int who = artists.get(r.getAutore());
        // A new artist's id equals the current length, so one push on both deques creates exactly
        // the slot it needs.
        if (who == static_cast<int>(howMany.size())) {
            howMany.push_back(0);
            spent.push_back(0);
        }
        ++howMany[who];
        spent[who] += r.getPrezzo();
    }
    // Ids follow first appearance, so the first maximum is the earliest artist.
    const auto winner = std::max_element(howMany.begin(), howMany.end());
    // The iterator's offset is the artist id, which selects the matching sum in `spent`.
    return spent[winner - howMany.begin()];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::deque<int> costs;
    for (const Album& r : content) costs.push_back(r.getPrezzo());
    std::sort(costs.begin(), costs.end());
    // With prices 4, 7, 9 the index is 1 and the result 7; with two prices it is the larger one.
    return costs[costs.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const LinkGraph graph = makeGraph(content);
    int most = -1;
    for (int root : graph.albumNode) most = std::max(most, reachable(graph, root));
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const LinkGraph graph = makeGraph(content);
    return reachable(graph, graph.albumNode.front());
}
