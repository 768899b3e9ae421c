/*
 * Answers four questions about the albums in content; each method returns -1 when the list is
 * empty. metodo1 gives the total price of the author with the most albums, metodo2 the middle
 * price. metodo3 and metodo4 turn the title links into a map and count the titles that a
 * breadth-first visit reaches, from each title or from the first album's.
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

/* for every author: how many albums, index of the first one, total price */
static unordered_map<string, tuple<int, int, int>> authorStats(const list<Album>& c)
{
    unordered_map<string, tuple<int, int, int>> stats;
    int index = 0;
    for (const Album& a : c)
    {
        // emplace leaves an existing entry alone, so the stored index stays that of the author's
        // first album.
        auto ins = stats.emplace(a.getAutore(), make_tuple(0, index, 0));
        get<0>(ins.first->second) += 1;
        get<2>(ins.first->second) += a.getPrezzo();
        ++index;
    }
    return stats;
}

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        priority_queue<tuple<int, int, int>> ranking;
        for (const auto& entry : authorStats(content))
        {
            int count, first, sum;
            tie(count, first, sum) = entry.second;
            // Tuples compare left to right, so negating first makes the earlier author win when
            // counts are equal.
            ranking.emplace(count, -first, sum);
        }
        return get<2>(ranking.top());
    }
    return -1;
}

/* puts p in one heap and moves tops across so that high keeps n - n/2 values */
static void addPrice(priority_queue<int>& low, priority_queue<int, vector<int>, greater<int>>& high, int p)
{
    // With 4, 1, 3: 4 goes to high, 1 to low, then 3 to low, whose top 3 moves across; high.top()
    // is 3, the middle value.
    if (!high.empty() && p < high.top()) low.push(p);
    else high.push(p);
    if (low.size() > high.size()) { high.push(low.top()); low.pop(); }
    else if (high.size() > low.size() + 1) { low.push(high.top()); high.pop(); }
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        priority_queue<int> low;
        priority_queue<int, vector<int>, greater<int>> high;
        for (const Album& a : content) addPrice(low, high, a.getPrezzo());
        return high.top();
    }
    return -1;
}

static unordered_map<string, vector<string>> adjacency(const list<Album>& albums)
{
    unordered_map<string, vector<string>> adj;
    for (const Album& a : albums) adj[a.getTitolo()].push_back(a.getCollegamentoA());
    return adj;
}

/* one level of the breadth-first visit, then the next level by recursion */
static void level(const unordered_map<string, vector<string>>& adj, const vector<string>& current,
                  unordered_set<string>& seen)
{
    if (current.empty()) return;
    vector<string> next;
    for (const string& cur : current)
    {
        // A link target that is no album's title has no key, so it is counted but leads no
        // further.
        auto it = adj.find(cur);
        if (it == adj.end()) continue;
        for (const string& nxt : it->second)
            if (!seen.count(nxt)) { seen.insert(nxt); next.push_back(nxt); }
    }
    level(adj, next, seen);
}

static int bfs(const unordered_map<string, vector<string>>& adj, const string& start)
{
    unordered_set<string> seen;
    // start is not put in seen, so it counts only if a link leads back to it: A to B and B to A
    // gives 2.
    level(adj, vector<string>{start}, seen);
    return (int)seen.size();
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty())
    {
        auto adj = adjacency(content);
        priority_queue<int> sizes;
        for (const auto& node : adj) sizes.push(bfs(adj, node.first));
        return sizes.top();
    }
    return -1;
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty()) return bfs(adjacency(content), content.front().getTitolo());
    return -1;
}
