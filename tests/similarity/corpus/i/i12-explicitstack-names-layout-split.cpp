/*
 * Splits the album figures into helpers that build hash maps and methods that query them. Authors
 * get a count map and a price map, while links become an adjacency map that `closure` walks with
 * an explicit stack. An empty list returns -1 before any album is read.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
using namespace std;

using Adj = unordered_map<string, vector<string>>;

static Adj adjacency(const list<Album>& albums)
{
    Adj adj;
    for (auto& x : albums)
        adj[x.getTitolo()].push_back(x.getCollegamentoA());
    return adj;
}

static int closure(const Adj& adj, const string& root)
{
    unordered_set<string> vis;
    vector<string> st{root};
    while (!st.empty())
    {
        string cur = st.back();
        st.pop_back();
        auto it = adj.find(cur);
        // A name that no album carries as title has no entry: it stays counted but leads nowhere.
        if (it == adj.end())
            continue;
        for (auto& nxt : it->second)
            if (vis.insert(nxt).second)
                st.push_back(nxt);
    }
    return vis.size();
}

static unordered_map<string, int> countBy(const list<Album>& albums)
{
    unordered_map<string, int> cnt;
    for (auto& x : albums)
        ++cnt[x.getAutore()];
    return cnt;
}

static unordered_map<string, int> spendBy(const list<Album>& albums)
{
    unordered_map<string, int> tot;
    for (auto& x : albums)
        tot[x.getAutore()] += x.getPrezzo();
    return tot;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    auto cnt = countBy(content), tot = spendBy(content);
    string who;
    int hi = 0;
    // Hash map order is unspecified, so the list is scanned instead, and the first author with the
    // highest count wins.
    for (auto& x : content)
        if (auto c = cnt[x.getAutore()]; c > hi)
            hi = c, who = x.getAutore();
    return tot[who];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    vector<int> v;
    for (auto& x : content)
        v.push_back(x.getPrezzo());
    auto mid = v.begin() + v.size() / 2;
    // Puts at `mid` the price a full sort would put there, without ordering the rest: 8, 1, 6
    // gives 6.
    nth_element(v.begin(), mid, v.end());
    return *mid;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    auto adj = adjacency(content);
    int best = 0;
    for (auto& [node, _] : adj)
        best = max(best, closure(adj, node));
    return best;
}

int ArchivioMusicale::metodo4()
{
    return content.empty() ? -1 : closure(adjacency(content), content.front().getTitolo());
}
