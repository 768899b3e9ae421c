/*
 * Answers four queries over the album list, giving -1 for an empty one. The price queries find the
 * total for the author with the most albums and the middle price. The link queries turn the list
 * into a map from title to linked titles, then count the distinct titles a depth-first walk
 * reaches.
 */
#include "ArchivioMusicale.h"

#include <bits/stdc++.h>
using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    map<string, pair<int, int>> m;  // author -> (albums, first index)
    int i = 0;
    for (auto& a : content) {
        auto [it, nw] = m.try_emplace(a.getAutore(), 0, i);
        it->second.first++, i++;
    }
    // The comparator puts the larger count first, then the smaller first index, so min_element
    // yields the busiest author and a tie goes to the one seen earliest.
    auto& [w, f] = *min_element(m.begin(), m.end(), [](auto& x, auto& y) {
        return x.second.first != y.second.first ? x.second.first > y.second.first
                                                : x.second.second < y.second.second;
    });
    int s = 0;
    for (auto& a : content)
        if (a.getAutore() == w) s += a.getPrezzo();
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<pair<int, int>> v;
    for (auto& a : content) v.push_back({a.getPrezzo(), a.getTipo()});
    sort(v.begin(), v.end());
    return v[v.size() / 2].first;
}

static int go(map<string, vector<string>>& g, const string& s) {
    // The start is not inserted up front, so it counts only when a link leads back to it: A to B
    // and B to A gives 2 from A.
    set<string> vis;
    auto dfs = [&](auto&& self, const string& u) -> void {
        auto it = g.find(u);
        if (it == g.end()) return;
        for (auto& v : it->second)
            if (vis.insert(v).second) self(self, v);
    };
    dfs(dfs, s);
    return vis.size();
}

static map<string, vector<string>> adj(list<Album>& c) {
    map<string, vector<string>> g;
    for (auto& a : c) g[a.getTitolo()].push_back(a.getCollegamentoA());
    return g;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto g = adj(content);
    int r = 0;
    for (auto& [t, _] : g) r = max(r, go(g, t));
    return r;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    auto g = adj(content);
    return go(g, content.front().getTitolo());
}
