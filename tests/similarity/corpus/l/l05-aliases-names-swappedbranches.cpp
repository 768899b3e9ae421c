/*
 * Answers the four queries with hash maps and heaps. metodo1 ranks author tuples in a max-heap,
 * metodo2 splits prices between two heaps as they arrive, and metodo3 keeps the largest of the
 * reach counts. makeGraph lists the links under each title and breadthFirst counts the distinct
 * names they lead to. An empty list returns -1 before a heap's top is read.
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

using Stat = tuple<int, int, int>;
using MaxHeap = priority_queue<int>;
using MinHeap = priority_queue<int, vector<int>, greater<int>>;
using Graph = unordered_map<string, vector<string>>;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    // author -> (albums, position of the first one, money)
    unordered_map<string, Stat> byAuthor;
    int pos = 0;
    for (const Album& x : content) {
        // emplace leaves an existing entry alone, so the position stays that of the author's first
        // album.
        auto r = byAuthor.emplace(x.getAutore(), make_tuple(0, pos, 0));
        get<0>(r.first->second) += 1;
        get<2>(r.first->second) += x.getPrezzo();
        ++pos;
    }
    priority_queue<Stat> order;
    for (const auto& kv : byAuthor) {
        int albums, firstPos, money;
        tie(albums, firstPos, money) = kv.second;
        // Tuples compare left to right, so negating the position puts the earlier author on top
        // when counts tie: 0 beats -2.
        order.emplace(albums, -firstPos, money);
    }
    return get<2>(order.top());
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    MaxHeap lower;
    MinHeap upper;
    for (const Album& x : content) {
        int price = x.getPrezzo();
        // The first price lands in upper. After each round upper holds as many prices as lower or
        // one more, so its top is the sorted element at index n/2.
        if (upper.empty() || price >= upper.top())
            upper.push(price);
        else
            lower.push(price);
        if (lower.size() <= upper.size()) {
            if (upper.size() > lower.size() + 1) {
                lower.push(upper.top());
                upper.pop();
            }
        } else {
            upper.push(lower.top());
            lower.pop();
        }
    }
    return upper.top();
}

static Graph makeGraph(const list<Album>& albums) {
    Graph g;
    for (const Album& x : albums)
        g[x.getTitolo()].push_back(x.getCollegamentoA());
    return g;
}

static int breadthFirst(const Graph& g, const string& source) {
    unordered_set<string> visited;
    queue<string> frontier;
    frontier.push(source);
    while (!frontier.empty()) {
        string node = frontier.front();
        frontier.pop();
        auto out = g.find(node);
        if (out != g.end()) {
            for (const string& target : out->second) {
                if (visited.count(target))
                    continue;
                // Marking at push time queues each target only once, so cycles end.
                visited.insert(target);
                frontier.push(target);
            }
        }
    }
    return (int)visited.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    Graph g = makeGraph(content);
    MaxHeap results;
    for (const auto& node : g)
        results.push(breadthFirst(g, node.first));
    return results.top();
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return breadthFirst(makeGraph(content), content.front().getTitolo());
}
