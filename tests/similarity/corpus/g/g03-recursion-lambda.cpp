/*
 * Totals the prices of the most frequent author, selects the middle price and measures how far
 * links reach from a title. For the link queries, titles first become dense ids with adjacency
 * lists, which a recursive lambda then walks. An empty list yields -1 in every query.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>
using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    unordered_map<string, int> c;
    for (auto& a : content) c[a.getAutore()]++;
    int m = 0;
    for (auto& p : c) m = max(m, p.second);
    // Scans the list, not the map, because the hash map has no useful order; among tied authors
    // the one seen first in the list is chosen.
    auto w = [&] {
        for (auto& a : content)
            if (c[a.getAutore()] == m) return a.getAutore();
        return string();
    }();
    int s = 0;
    for (auto& a : content)
        if (a.getAutore() == w) s += a.getPrezzo();
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> p;
    for (auto& a : content) p.push_back(a.getPrezzo());
    auto k = p.begin() + p.size() / 2;
    // Only position k has to be right, so a full sort is not needed: 9, 2, 5, 7 gives index 2,
    // which holds 7.
    nth_element(p.begin(), k, p.end());
    return *k;
}

// titles -> ids, g[u] = ids linked from u
static int build(list<Album>& L, vector<vector<int>>& g, unordered_map<string, int>& id) {
    auto get = [&](const string& s) {
        // A new title takes the old map size as its id, and g gains one row in the same step, so
        // g[id] is always valid.
        auto r = id.emplace(s, (int)id.size());
        if (r.second) g.emplace_back();
        return r.first->second;
    };
    for (auto& a : L) {
        int u = get(a.getTitolo()), v = get(a.getCollegamentoA());
        g[u].push_back(v);
    }
    return (int)id.size();
}

static int reach(const vector<vector<int>>& g, int s) {
    vector<char> vis(g.size(), 0);
    int r = 0;
    function<void(int)> go = [&](int u) {
        for (int v : g[u])
            if (!vis[v]) vis[v] = 1, r++, go(v);
    };
    // s is not marked first, so it is counted only if a cycle returns to it.
    go(s);
    return r;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    vector<vector<int>> g;
    unordered_map<string, int> id;
    int n = build(content, g, id), b = 0;
    for (int u = 0; u < n; u++)
        if (!g[u].empty()) b = max(b, reach(g, u));
    return b;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    vector<vector<int>> g;
    unordered_map<string, int> id;
    build(content, g, id);
    return reach(g, id[content.front().getTitolo()]);
}
