/*
 * Runs the queries through standard algorithms and lambdas, doing the work inside the non-empty
 * branch and returning -1 otherwise. build turns the albums into a Walker, which holds sorted
 * title keys and adjacency lists; bfs then counts the titles reachable from one index. metodo4
 * asks for the first album only, while metodo3 folds the maximum over the albums.
 */
#include "ArchivioMusicale.h"

#include <bits/stdc++.h>
using namespace std;

#define FOR(i, a, b) for (int i = (a); i < (b); ++i)
#define ALL(v) (v).begin(), (v).end()
#define SZ(v) ((int)(v).size())
typedef long long ll;
typedef pair<int, int> pii;

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        // Sized up front because transform overwrites existing elements and does not append.
        vector<ll> v(SZ(content));
        transform(ALL(content), v.begin(), [](const Album& a) { return (ll)a.getPrezzo(); });
        sort(ALL(v));
        return (int)v[SZ(v) / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        vector<string> au, keys;
        vector<ll> pr;
        for_each(ALL(content), [&](const Album& a) {
            pr.push_back(a.getPrezzo());
            au.push_back(a.getAutore());
        });
        keys = au;
        sort(ALL(keys));
        keys.erase(unique(ALL(keys)), keys.end());
        // Captures keys by reference and is meant for use once they are sorted and free of
        // repeats.
        auto idOf = [&](const string& s) { return int(lower_bound(ALL(keys), s) - keys.begin()); };
        int k = SZ(keys), n = SZ(au);
        vector<pii> best(k, pii(0, 0));
        vector<ll> sum(k, 0);
        FOR(i, 0, n) {
            int id = idOf(au[i]);
            // Only an author's first row takes the else branch, so second keeps the negated index
            // of that row, which settles ties for the earlier author.
            if (best[id].first != 0) {
            } else {
                best[id].second = -i;
            }
            best[id].first++;
            sum[id] += pr[i];
        }
        return (int)sum[max_element(ALL(best)) - best.begin()];
    }
    return -1;
}

namespace {
struct Walker {
    vector<string> keys;
    vector<vector<int>> adj;
    // Valid after build has sorted keys, and for strings that are in them.
    int id(const string& s) const { return int(lower_bound(ALL(keys), s) - keys.begin()); }
    int bfs(int s) const {
        vector<char> vis(SZ(keys), 0);
        queue<int> q;
        q.push(s);
        int cnt = 0;
        while (!q.empty()) {
            int u = q.front();
            q.pop();
            // A node is marked as it is queued, so each is counted once; s itself counts only when
            // an edge reaches it.
            for (int v : adj[u])
                if (!vis[v]) vis[v] = 1, cnt++, q.push(v);
        }
        return cnt;
    }
};
}  // namespace

static Walker build(list<Album>& c) {
    Walker w;
    vector<pair<string, string>> e;
    for_each(ALL(c), [&](const Album& a) { e.push_back({a.getTitolo(), a.getCollegamentoA()}); });
    for_each(ALL(e), [&](const pair<string, string>& p) {
        // The order of these two pushes does not matter, as the keys are sorted next.
        w.keys.push_back(p.second);
        w.keys.push_back(p.first);
    });
    sort(ALL(w.keys));
    w.keys.erase(unique(ALL(w.keys)), w.keys.end());
    vector<pii> ed(SZ(e));
    transform(ALL(e), ed.begin(), [&](const pair<string, string>& p) {
        return pii(w.id(p.first), w.id(p.second));
    });
    // Sorting brings equal edges together so that unique can drop the repeats.
    sort(ALL(ed));
    ed.erase(unique(ALL(ed)), ed.end());
    w.adj.assign(SZ(w.keys), {});
    for_each(ALL(ed), [&](const pii& x) { w.adj[x.first].push_back(x.second); });
    return w;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        const Walker w = build(content);
        return w.bfs(w.id(content.front().getTitolo()));
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        const Walker w = build(content);
        // The fold starts at -1, which the first album's count replaces.
        return accumulate(ALL(content), -1, [&](int ans, const Album& a) {
            return max(ans, w.bfs(w.id(a.getTitolo())));
        });
    }
    return -1;
}
