/*
 * Turns the album list into a directed graph from title to link and answers the two reachability
 * queries on it; the author and price queries use a map and a heap instead. metodo3 and metodo4
 * each build a fresh graph from content, so no state is kept between calls. An empty archive gives
 * -1 in all four.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

// Adjacency lists keyed by title. Albums sharing a title add to the same list, and repeated links
// stay in it because reach counts a node once anyway.
struct Graph {
    std::map<std::string, std::vector<std::string>> adj;

    void addEdge(const std::string& u, const std::string& v) { adj[u].push_back(v); }

    // number of nodes reachable from src through at least one edge
    int reach(const std::string& src) const {
        std::set<std::string> mark;
        std::queue<std::string> q;
        q.push(src);
        while (!q.empty()) {
            std::string u = q.front();
            q.pop();
            auto f = adj.find(u);
            // A link that is no album's title has no entry in adj: it has been counted already but
            // leads nowhere further.
            if (f == adj.end()) continue;
            for (const std::string& v : f->second) {
                if (mark.insert(v).second) q.push(v);
            }
        }
        return static_cast<int>(mark.size());
    }

    std::vector<std::string> nodesWithEdges() const {
        std::vector<std::string> out;
        for (const auto& kv : adj) out.push_back(kv.first);
        return out;
    }
};

static Graph buildGraph(const std::list<Album>& albums) {
    Graph g;
    for (const Album& a : albums) g.addEdge(a.getTitolo(), a.getCollegamentoA());
    return g;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> freq;
    for (const Album& a : content) freq[a.getAutore()]++;
    std::string sel;
    int selFreq = 0;
    // Walks the albums rather than freq, whose order is alphabetical, so that a tie goes to the
    // author who appears first in the archive.
    for (const Album& a : content) {
        if (freq[a.getAutore()] > selFreq) {
            selFreq = freq[a.getAutore()];
            sel = a.getAutore();
        }
    }
    int acc = 0;
    for (const Album& a : content)
        if (a.getAutore() == sel) acc += a.getPrezzo();
    return acc;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int> lowHalf;
    for (const Album& a : content) lowHalf.push(a.getPrezzo());
    // pop the largest ones until the middle one is on top
    std::size_t toDrop = content.size() - 1 - content.size() / 2;
    // Leaves n/2 + 1 prices on the heap, so top() is valid: for 10, 20, 30, 40 one is dropped and
    // 30 remains.
    for (std::size_t k = 0; k < toDrop; ++k) lowHalf.pop();
    return lowHalf.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Graph g = buildGraph(content);
    int mx = 0;
    // Each distinct title is tried once, however many albums carry it.
    for (const std::string& node : g.nodesWithEdges()) {
        int r = g.reach(node);
        if (r > mx) mx = r;
    }
    return mx;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Graph g = buildGraph(content);
    return g.reach(content.front().getTitolo());
}
