/*
 * Answers four queries on the album list: the price total of the author with the most albums, the
 * price at sorted position n/2, the largest number of titles reachable over links, and the number
 * reachable from the first album. Both link queries build a LinkGraph, which turns titles into
 * dense integer nodes, and then count with a breadth-first search. An empty list gives -1 in each
 * query.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct LinkGraph {
    std::unordered_map<std::string, int> idOf;
    std::vector<std::vector<int>> edges;
    std::vector<int> albumNode;

    // The new id is the size of edges before its row is added, so idOf and edges stay in step and
    // each id indexes a valid row.
    int nodeFor(const std::string& title) {
        auto found = idOf.find(title);
        if (found != idOf.end()) return found->second;
        int fresh = static_cast<int>(edges.size());
        idOf.emplace(title, fresh);
        edges.emplace_back();
        return fresh;
    }

    explicit LinkGraph(const std::list<Album>& albums) {
        for (const auto& album : albums) {
            int from = nodeFor(album.getTitolo());
            int to = nodeFor(album.getCollegamentoA());
            edges[from].push_back(to);
            albumNode.push_back(from);
        }
    }

    // The start is queued without being marked, so it counts only when a link leads back to it:
    // A->B alone gives 1, A->B with B->A gives 2.
    int bfs(int start) const {
        std::vector<bool> reached(edges.size(), false);
        int count = 0;
        std::queue<int> q;
        q.push(start);
        while (!q.empty()) {
            int node = q.front();
            q.pop();
            for (int next : edges[node]) {
                if (!reached[next]) {
                    reached[next] = true;
                    ++count;
                    q.push(next);
                }
            }
        }
        return count;
    }
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, int> playerId;
    std::vector<int> albumsPerPlayer;
    std::vector<int> scorePerPlayer;
    for (const auto& album : content) {
        auto inserted = playerId.emplace(album.getAutore(), static_cast<int>(albumsPerPlayer.size()));
        if (inserted.second) {
            albumsPerPlayer.push_back(0);
            scorePerPlayer.push_back(0);
        }
        int id = inserted.first->second;
        albumsPerPlayer[id]++;
        scorePerPlayer[id] += album.getPrezzo();
    }
    // ids follow first appearance, so max_element's first maximum is the earliest author
    auto top = std::max_element(albumsPerPlayer.begin(), albumsPerPlayer.end());
    return scorePerPlayer[top - albumsPerPlayer.begin()];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // For prices 10, 20, 30, 40 three values are kept, 40 is popped and the top is 30.
    std::priority_queue<int> lower;
    for (const auto& album : content) lower.push(album.getPrezzo());
    // pop the highest ones until only positions 0..n/2 remain
    std::size_t keep = content.size() / 2 + 1;
    while (lower.size() > keep) lower.pop();
    return lower.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkGraph graph(content);
    int best = -1;
    for (int node : graph.albumNode) best = std::max(best, graph.bfs(node));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    LinkGraph graph(content);
    return graph.bfs(graph.albumNode.front());
}
