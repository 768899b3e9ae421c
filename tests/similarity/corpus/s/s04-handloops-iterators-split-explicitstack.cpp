/*
 * Answers the four queries with ordered maps, a sort and an explicit stack. perAuthorInfo gives
 * metodo1 a count and first index per author, while adj builds the title-to-links map that go
 * walks for metodo3 and metodo4. The maps iterate in key order, so list order survives only where
 * it is stored.
 */
#include "ArchivioMusicale.h"
#include <bits/stdc++.h>
using namespace std;

static map<string, pair<int, int>> perAuthorInfo(list<Album>& c) {
    map<string, pair<int, int>> m;  // author -> (albums, first index)
    int i = 0;
    for (auto a = c.begin(); a != c.end(); ++a, ++i) {
        // The pair (0, i) is built only for a new author, so a later album raises the count
        // without moving the first index.
        auto [it, nw] = m.try_emplace(a->getAutore(), 0, i);
        it->second.first++;
    }
    return m;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto m = perAuthorInfo(content);
    auto b = m.begin();
    for (auto it = m.begin(); it != m.end(); ++it) {
        auto& [n, f] = it->second;
        // More albums win; on equal counts the smaller first index does, making the result
        // independent of name order.
        if (n > b->second.first || (n == b->second.first && f < b->second.second)) b = it;
    }
    int s = 0;
    for (auto a = content.begin(); a != content.end(); ++a)
        if (a->getAutore() == b->first) s += a->getPrezzo();
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<pair<int, int>> v;
    // The second member only orders equal prices, so it has no effect on the price returned.
    for (auto a = content.begin(); a != content.end(); ++a) v.push_back({a->getPrezzo(), a->getTipo()});
    sort(v.begin(), v.end());
    return v[v.size() / 2].first;
}

static int go(map<string, vector<string>>& g, const string& s) {
    set<string> vis;
    stack<string> st;
    st.push(s);
    while (!st.empty()) {
        auto u = st.top();
        st.pop();
        auto it = g.find(u);
        // A linked title without an album of its own is already in vis and has nothing to expand.
        if (it == g.end()) continue;
        for (auto v = it->second.begin(); v != it->second.end(); ++v)
            if (vis.insert(*v).second) st.push(*v);
    }
    return vis.size();
}

static map<string, vector<string>> adj(list<Album>& c) {
    map<string, vector<string>> g;
    for (auto a = c.begin(); a != c.end(); ++a) g[a->getTitolo()].push_back(a->getCollegamentoA());
    return g;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto g = adj(content);
    int r = 0;
    for (auto it = g.begin(); it != g.end(); ++it) r = max(r, go(g, it->first));
    return r;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    auto g = adj(content);
    return go(g, content.front().getTitolo());
}
