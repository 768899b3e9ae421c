/*
 * Answers the four queries with standard algorithms and, for links, a graph over numbered strings.
 * G collects titles and links, sorts them and removes duplicates, so a string's number is its
 * place in `ids`; dfs then counts the nodes reachable from one of them. metodo4 starts at the
 * first album and metodo3 takes the largest count over all albums. An empty list falls through to
 * -1.
 */
#include <bits/stdc++.h>
#include "ArchivioMusicale.h"
using namespace std;

struct G {
    vector<string> ids;
    vector<vector<int>> adj;
    vector<int> src;
    // Valid only once `ids` is sorted and for strings it holds; for others it gives the place
    // where they would be inserted.
    int id(const string& x) { return lower_bound(ids.begin(), ids.end(), x) - ids.begin(); }
    G(list<Album>& L) {
        for (auto& a : L) ids.push_back(a.getCollegamentoA()), ids.push_back(a.getTitolo());
        sort(ids.begin(), ids.end());
        ids.erase(unique(ids.begin(), ids.end()), ids.end());
        adj.assign(ids.size(), {});
        // `src` keeps list order, one entry per album, and must be filled before the next loop
        // reads it.
        transform(L.begin(), L.end(), back_inserter(src), [&](const Album& a) { return id(a.getTitolo()); });
        int i = 0;
        for (auto& a : L) adj[src[i++]].push_back(id(a.getCollegamentoA()));
    }
    int go(int u, vector<char>& vis) {
        int r = 0;
        for (int v : adj[u])
            if (vis[v]) continue;
            else vis[v] = 1, r += 1 + go(v, vis);
        return r;
    }
    int dfs(int s) {
        vector<char> vis(ids.size(), 0);
        return go(s, vis);
    }
};

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        G g(content);
        return g.dfs(g.src[0]);
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        G g(content);
        vector<int> r;
        for (int u : g.src) r.push_back(g.dfs(u));
        return *max_element(r.begin(), r.end());
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        vector<int> p(content.size());
        transform(content.begin(), content.end(), p.begin(), [](const Album& a) { return a.getPrezzo(); });
        sort(p.begin(), p.end());
        return p[p.size() / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        map<string, int> c, s;
        for_each(content.begin(), content.end(), [&](const Album& a) { c[a.getAutore()]++, s[a.getAutore()] += a.getPrezzo(); });
        // max_element returns the first of equal maxima, so a tie goes to the author listed first.
        auto w = max_element(content.begin(), content.end(), [&](const Album& x, const Album& y) {
            return c[x.getAutore()] < c[y.getAutore()];
        });
        return s[w->getAutore()];
    }
    return -1;
}
