/*
 * Answers the album queries with a hash map of author totals, a min-heap of prices and a small
 * graph of numbered titles. The graph is built afresh for each link query, then searched from one
 * id per call, so the searches share the links but not their marks. An empty list gives -1 before
 * any of these is built.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <queue>
#include <stack>
#include <unordered_map>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, std::pair<int, int>> per;  // albums, sum
    for (auto it = content.begin(); it != content.end(); ++it) {
        auto& e = per[it->getAutore()];
        e.first++;
        e.second += it->getPrezzo();
    }
    const std::pair<int, int>* top = nullptr;
    // Walks the list again, not the map, so that ties go to the author listed first. Every key
    // already exists, so nothing is inserted and top keeps pointing at a live entry.
    for (auto it = content.begin(); it != content.end(); ++it) {
        const auto& e = per[it->getAutore()];
        if (!top || e.first > top->first) top = &e;
    }
    return top->second;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> pq;
    for (auto it = content.begin(); it != content.end(); ++it) pq.push(it->getPrezzo());
    // Removing the n / 2 smallest leaves the wanted price on top: 1, 2, 3, 4 loses 1 and 2 and
    // yields 3.
    for (size_t left = content.size() / 2; left > 0; --left) pq.pop();
    return pq.top();
}

namespace {
struct Graph {
    std::unordered_map<std::string, int> num;
    std::vector<std::vector<int>> adj;
    // Adds an empty link row together with each new id, so num's ids remain valid indexes into
    // adj.
    int idOf(const std::string& s) {
        auto r = num.emplace(s, static_cast<int>(num.size()));
        if (r.second) adj.emplace_back();
        return r.first->second;
    }
    explicit Graph(const std::list<Album>& c) {
        for (auto it = c.begin(); it != c.end(); ++it) {
            // Both ids are fetched before adj[u] is used, since idOf may grow adj and move its
            // rows.
            int u = idOf(it->getTitolo()), v = idOf(it->getCollegamentoA());
            adj[u].push_back(v);
        }
    }
    int count(int s) const {
        std::vector<char> mark(adj.size(), 0);
        std::stack<int> st;
        int k = 0;
        for (st.push(s); !st.empty();) {
            int u = st.top();
            st.pop();
            // Marking on push keeps a title from being stacked twice through links. The start is
            // pushed unmarked and counts only if reached again.
            for (auto v = adj[u].begin(); v != adj[u].end(); ++v)
                if (!mark[*v]) mark[*v] = 1, ++k, st.push(*v);
        }
        return k;
    }
};
}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Graph g(content);
    int top = 0;
    for (auto it = content.begin(); it != content.end(); ++it) {
        int c = g.count(g.num.at(it->getTitolo()));
        if (c > top) top = c;
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Graph g(content);
    return g.count(g.num.at(content.front().getTitolo()));
}
