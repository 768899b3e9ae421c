/*
 * Compresses strings to indexes with sort, unique and binary search, then answers by counting.
 * metodo1 finds the author with the most albums and returns the price sum, metodo2 the upper
 * median price. metodo3 and metodo4 build a G from the albums and run bfs from each title or the
 * first one. Each returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <bits/stdc++.h>
using namespace std;

#define FOR(i, a, b) for (int i = (a); i < (b); ++i)
// Expands to two arguments and evaluates v twice, so pass a plain variable.
#define ALL(v) (v).begin(), (v).end()
#define SZ(v) ((int)(v).size())
typedef long long ll;
typedef pair<int, int> pii;

// Expects sorted keys that contain s; otherwise the index belongs to another key or lies past the
// end.
static int idOf(const vector<string>& keys, const string& s) {
    return int(lower_bound(ALL(keys), s) - keys.begin());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    vector<string> au, keys;
    vector<ll> pr;
    for (auto& a : content) au.push_back(a.getAutore()), pr.push_back(a.getPrezzo());
    keys = au;
    sort(ALL(keys));
    keys.erase(unique(ALL(keys)), keys.end());
    int k = SZ(keys), n = SZ(au);
    vector<pii> best(k, pii(0, 0));  // (count, -first index)
    vector<ll> sum(k, 0);
    FOR(i, 0, n) {
        int id = idOf(keys, au[i]);
        if (best[id].first == 0) best[id].second = -i;
        best[id].first++;
        sum[id] += pr[i];
    }
    // Pairs compare count first, then the negated index, so with equal counts the author with the
    // smaller first index wins.
    int w = int(max_element(ALL(best)) - best.begin());
    return (int)sum[w];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<ll> v;
    for (auto& a : content) v.push_back(a.getPrezzo());
    sort(ALL(v));
    return (int)v[SZ(v) / 2];
}

// edges over compressed titles, then a queue walk per start
struct G {
    vector<string> keys;
    vector<vector<int>> adj;
    G(list<Album>& c) {
        vector<pair<string, string>> e;
        for (auto& a : c) e.push_back({a.getTitolo(), a.getCollegamentoA()});
        // Link targets become keys too, so a target that is no album's title still gets a node,
        // with an empty adjacency list.
        for (auto& p : e) keys.push_back(p.first), keys.push_back(p.second);
        sort(ALL(keys));
        keys.erase(unique(ALL(keys)), keys.end());
        vector<pii> ed;
        for (auto& p : e) ed.push_back(pii(idOf(keys, p.first), idOf(keys, p.second)));
        sort(ALL(ed));
        ed.erase(unique(ALL(ed)), ed.end());
        adj.assign(SZ(keys), {});
        for (auto& x : ed) adj[x.first].push_back(x.second);
    }
    // s is not marked at the start, so a cycle back to s adds it to the count once.
    int bfs(int s) {
        vector<char> vis(SZ(keys), 0);
        queue<int> q;
        q.push(s);
        int cnt = 0;
        while (!q.empty()) {
            int u = q.front();
            q.pop();
            for (int v : adj[u])
                if (!vis[v]) vis[v] = 1, cnt++, q.push(v);
        }
        return cnt;
    }
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    G g(content);
    int ans = -1;
    for (auto& a : content) ans = max(ans, g.bfs(idOf(g.keys, a.getTitolo())));
    return ans;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    G g(content);
    return g.bfs(idOf(g.keys, content.front().getTitolo()));
}
