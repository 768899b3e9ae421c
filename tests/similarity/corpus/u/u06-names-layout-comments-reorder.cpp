/*
 * Computes four figures from the album list, with -1 for an empty one. The two link queries build
 * a Graph that numbers titles and stores links as adjacency lists, then walk it breadth first; the
 * other two use a heap and per-artist tallies. The graph is local to each call, so it reflects
 * content as it stands at that moment.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

// title -> node number, adjacency lists, one BFS per start
namespace {
struct Graph
{
    std::unordered_map<std::string, int> index;
    std::vector<std::vector<int>> adj;
    std::vector<int> starts;

    int idFor(const std::string& t)
    {
        auto f = index.find(t);
        if (f != index.end())
            return f->second;
        // The number is read before the row is appended; reversed, it would point one past the row
        // meant for this title.
        int id = static_cast<int>(adj.size());
        adj.emplace_back();
        index.emplace(t, id);
        return id;
    }

    explicit Graph(const std::list<Album>& all)
    {
        for (const auto& al : all)
        {
            int src = idFor(al.getTitolo());
            int dst = idFor(al.getCollegamentoA());
            starts.push_back(src);
            adj[src].push_back(dst);
        }
    }

    int reach(int s) const
    {
        std::queue<int> frontier;
        std::vector<bool> marked(adj.size(), false);
        int n = 0;
        frontier.push(s);
        while (!frontier.empty())
        {
            int u = frontier.front();
            frontier.pop();
            for (int v : adj[u])
            {
                if (!marked[v])
                {
                    // Marking when queued, not when popped, stops a node with several incoming
                    // links from being counted twice and lets cycles end.
                    marked[v] = true;
                    frontier.push(v);
                    ++n;
                }
            }
        }
        return n;
    }
};
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Graph g(content);
    // starts follows list order, so its front is the first album's title node; the empty check
    // above guarantees that it exists.
    return g.reach(g.starts.front());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Graph g(content);
    int most = -1;
    for (int s : g.starts)
        most = std::max(most, g.reach(s));
    return most;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // max-heap; drop the biggest until n/2+1 are left, the top is the answer
    std::priority_queue<int> heap;
    for (const auto& al : content)
        heap.push(al.getPrezzo());
    std::size_t left = content.size() / 2 + 1;
    while (heap.size() > left)
        heap.pop();
    return heap.top();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::unordered_map<std::string, int> artistNo;
    std::vector<int> sums;
    std::vector<int> counts;
    for (const auto& al : content)
    {
        // emplace leaves a known artist's number alone, so counts.size() is used only at a first
        // appearance, when both vectors grow by one.
        auto res = artistNo.emplace(al.getAutore(), static_cast<int>(counts.size()));
        if (res.second)
        {
            sums.push_back(0);
            counts.push_back(0);
        }
        int k = res.first->second;
        sums[k] += al.getPrezzo();
        counts[k]++;
    }
    // first maximum = artist seen first
    auto best = std::max_element(counts.begin(), counts.end());
    return sums[best - counts.begin()];
}
