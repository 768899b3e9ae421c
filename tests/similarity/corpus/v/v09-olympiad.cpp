/*
 * Computes four figures from the album list, with -1 for an empty one. Authors and titles are both
 * handled by sorting a vector of strings, removing duplicates and using binary search positions as
 * array indices. The link queries share build and dfs, which count the distinct titles reached
 * through one or more links.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>
using namespace std;

namespace {
struct Idx {
    vector<string> names;
    vector<vector<int>> out;
    int id(const string& s) const { return int(lower_bound(names.begin(), names.end(), s) - names.begin()); }
};

Idx build(const list<Album>& c) {
    Idx g;
    for (auto& a : c) g.names.push_back(a.getTitolo()), g.names.push_back(a.getCollegamentoA());
    sort(g.names.begin(), g.names.end());
    g.names.erase(unique(g.names.begin(), g.names.end()), g.names.end());
    // Rows can be sized only after duplicates are gone, because id returns positions in the final
    // names vector.
    g.out.assign(g.names.size(), {});
    for (auto& a : c) g.out[g.id(a.getTitolo())].push_back(g.id(a.getCollegamentoA()));
    return g;
}

int dfs(const Idx& g, int s) {
    vector<char> vis(g.names.size(), 0);
    vector<int> st{s};
    int cnt = 0;
    while (!st.empty()) {
        int u = st.back();
        st.pop_back();
        // Marking on push rather than on pop keeps a title from being stacked or counted twice,
        // and ends the walk on cycles.
        for (int v : g.out[u])
            if (!vis[v]) vis[v] = 1, ++cnt, st.push_back(v);
    }
    return cnt;
}
}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    vector<string> au;
    for (auto& a : content) au.push_back(a.getAutore());
    vector<string> keys = au;
    sort(keys.begin(), keys.end());
    keys.erase(unique(keys.begin(), keys.end()), keys.end());
    // first uses -1 for an author not met yet, since 0 is a real list position.
    vector<int> c(keys.size()), first(keys.size(), -1), sum(keys.size());
    int i = 0;
    for (auto& a : content) {
        int k = int(lower_bound(keys.begin(), keys.end(), au[i]) - keys.begin());
        ++c[k], sum[k] += a.getPrezzo();
        if (first[k] < 0) first[k] = i;
        ++i;
    }
    int b = 0;
    for (int k = 1; k < int(keys.size()); ++k)
        if (c[k] > c[b] || (c[k] == c[b] && first[k] < first[b])) b = k;
    return sum[b];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> p;
    for (auto& a : content) p.push_back(a.getPrezzo());
    // Only the middle position is put in sorted place: for 4, 1, 3, 2 the index is 2 and the
    // result 3.
    nth_element(p.begin(), p.begin() + p.size() / 2, p.end());
    return p[p.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Idx g = build(content);
    int r = 0;
    for (int u = 0; u < int(g.names.size()); ++u)
        if (!g.out[u].empty()) r = max(r, dfs(g, u));
    return r;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Idx g = build(content);
    return dfs(g, g.id(content.front().getTitolo()));
}
