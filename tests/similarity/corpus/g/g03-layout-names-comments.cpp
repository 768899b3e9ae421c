#include "ArchivioMusicale.h"
#include <algorithm>
#include <unordered_map>
#include <vector>
using namespace std;

// Query 1: count each author, take the first album whose author reaches the
// maximum, then add up that author's prices.
int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    unordered_map<string, int> freq;
    for (auto &alb : content)
        freq[alb.getAutore()]++;

    int top = 0;
    for (auto &kv : freq)
        top = max(top, kv.second);

    string chosen;
    for (auto &alb : content)
    {
        if (freq[alb.getAutore()] == top)
        {
            chosen = alb.getAutore();
            break;
        }
    }

    int total = 0;
    for (auto &alb : content)
        if (alb.getAutore() == chosen)
            total += alb.getPrezzo();
    return total;
}

// Query 2: partial selection of the middle element.
int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;

    vector<int> costs;
    for (auto &alb : content)
        costs.push_back(alb.getPrezzo());

    auto middle = costs.begin() + costs.size() / 2;
    nth_element(costs.begin(), middle, costs.end());
    return *middle;
}

// Turns the titles into numbers and fills adj with the links between them.
static int makeGraph(list<Album> &albums, vector<vector<int>> &adj, unordered_map<string, int> &num)
{
    auto idOf = [&](const string &t)
    {
        auto ins = num.emplace(t, (int)num.size());
        if (ins.second)
            adj.emplace_back();
        return ins.first->second;
    };
    for (auto &alb : albums)
    {
        int from = idOf(alb.getTitolo()), to = idOf(alb.getCollegamentoA());
        adj[from].push_back(to);
    }
    return (int)num.size();
}

// Depth-first with a stack; the start is counted only when reached again.
static int countFrom(const vector<vector<int>> &adj, int start)
{
    vector<char> done(adj.size(), 0);
    vector<int> todo{start};
    int found = 0;
    while (!todo.empty())
    {
        int node = todo.back();
        todo.pop_back();
        for (int nxt : adj[node])
            if (!done[nxt])
                done[nxt] = 1, found++, todo.push_back(nxt);
    }
    return found;
}

// Query 3: best over every title that has at least one link.
int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;

    vector<vector<int>> adj;
    unordered_map<string, int> num;
    int nodes = makeGraph(content, adj, num), most = 0;
    for (int node = 0; node < nodes; node++)
        if (!adj[node].empty())
            most = max(most, countFrom(adj, node));
    return most;
}

// Query 4: from the first album's title.
int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;

    vector<vector<int>> adj;
    unordered_map<string, int> num;
    makeGraph(content, adj, num);
    return countFrom(adj, num[content.front().getTitolo()]);
}
