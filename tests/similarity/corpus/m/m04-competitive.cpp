/*
 * Solves the four queries with compact containers. metodo1 tallies albums and prices per author,
 * and metodo2 sorts the prices and takes the middle. For links, G numbers the distinct strings and
 * bfs counts the nodes reached from a start, which metodo3 maximises over all albums and metodo4
 * runs for the first one. Empty input returns -1.
 */
#include <bits/stdc++.h>
#include "ArchivioMusicale.h"
using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    map<string, int> c, s;
    for (auto& a : content) c[a.getAutore()]++, s[a.getAutore()] += a.getPrezzo();
    string w; int b = 0;
    // Scanning the list instead of the map, with a strict comparison, gives ties to the author met
    // first.
    for (auto& a : content) if (c[a.getAutore()] > b) b = c[a.getAutore()], w = a.getAutore();
    return s[w];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> p;
    for (auto& a : content) p.push_back(a.getPrezzo());
    sort(p.begin(), p.end());
    return p[p.size() / 2];
}

struct G {
    vector<string> ids;
    vector<vector<int>> adj;
    vector<int> src;
    // A binary search, so the constructor sorts `ids` and removes duplicates before asking for a
    // number.
    int id(const string& x) { return lower_bound(ids.begin(), ids.end(), x) - ids.begin(); }
    G(list<Album>& L) {
        for (auto& a : L) ids.push_back(a.getTitolo()), ids.push_back(a.getCollegamentoA());
        sort(ids.begin(), ids.end());
        ids.erase(unique(ids.begin(), ids.end()), ids.end());
        adj.assign(ids.size(), {});
        for (auto& a : L) {
            int u = id(a.getTitolo());
            adj[u].push_back(id(a.getCollegamentoA()));
            src.push_back(u);
        }
    }
    int bfs(int s) {
        vector<char> vis(ids.size(), 0);
        vector<int> q{s};
        int r = 0;
        // q grows during the loop and its size is read again each time. The inner loop refers to
        // adj, not q, so push_back cannot disturb it.
        for (size_t h = 0; h < q.size(); h++)
            for (int v : adj[q[h]])
                if (!vis[v]) vis[v] = 1, r++, q.push_back(v);
        return r;
    }
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    G g(content);
    int r = -1;
    for (int u : g.src) r = max(r, g.bfs(u));
    return r;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    G g(content);
    return g.bfs(g.src[0]);
}
