/*
 * Computes the four album figures, three of them read from the top of a priority queue. A heap's
 * top needs at least one element, so an empty list returns -1 first. metodo3 pushes one bfs count
 * per distinct title, whereas metodo4 runs a single bfs from the first album's title; both build
 * the adjacency map anew.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    // author -> (count, index of first album, sum of prices)
    unordered_map<string, tuple<int, int, int>> stats;
    int index = 0;
    for (const Album& a : content) {
        // Starts at count 0 because the next line adds this album too; a repeated author keeps the
        // tuple already stored.
        auto ins = stats.emplace(a.getAutore(), make_tuple(0, index, 0));
        get<0>(ins.first->second) += 1;
        get<2>(ins.first->second) += a.getPrezzo();
        ++index;
    }
    // highest count first, then the smallest first index
    priority_queue<tuple<int, int, int>> ranking;
    for (const auto& entry : stats) {
        int count, first, sum;
        tie(count, first, sum) = entry.second;
        // With two albums each, authors first met at 0 and 1 rank as (2, 0) and (2, -1), so the
        // former is on top.
        ranking.emplace(count, -first, sum);
    }
    return get<2>(ranking.top());
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    priority_queue<int> low;                            // max-heap, the smaller half
    priority_queue<int, vector<int>, greater<int>> high; // min-heap, the larger half
    for (const Album& a : content) {
        int p = a.getPrezzo();
        // Prices 30, 10, 20 trace as: 30 to high, 10 to low, then 20 to low, which is now larger,
        // so 20 moves up and tops high.
        if (!high.empty() && p < high.top())
            low.push(p);
        else
            high.push(p);
        // keep high holding n - n/2 values, so its top sits at position n/2
        if (low.size() > high.size()) {
            high.push(low.top());
            low.pop();
        } else if (high.size() > low.size() + 1) {
            low.push(high.top());
            high.pop();
        }
    }
    return high.top();
}

static unordered_map<string, vector<string>> adjacency(const list<Album>& albums) {
    unordered_map<string, vector<string>> adj;
    for (const Album& a : albums)
        adj[a.getTitolo()].push_back(a.getCollegamentoA());
    return adj;
}

static int bfs(const unordered_map<string, vector<string>>& adj, const string& start) {
    unordered_set<string> seen;
    queue<string> q;
    // The start is queued without being marked, so it counts only when a link brings the search
    // back; expanding it again then adds nothing new.
    q.push(start);
    while (!q.empty()) {
        string cur = q.front();
        q.pop();
        auto it = adj.find(cur);
        if (it == adj.end())
            continue;
        for (const string& nxt : it->second) {
            if (!seen.count(nxt)) {
                seen.insert(nxt);
                q.push(nxt);
            }
        }
    }
    return (int)seen.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    auto adj = adjacency(content);
    priority_queue<int> sizes;
    for (const auto& node : adj)
        sizes.push(bfs(adj, node.first));
    return sizes.top();
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return bfs(adjacency(content), content.front().getTitolo());
}
