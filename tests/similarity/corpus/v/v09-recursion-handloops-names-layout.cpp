/*
 * Answers the four album queries with hand-written duplicate removal, selection and recursive
 * graph search. Sorted unique strings serve as an index for both authors and titles, so dedupe
 * must always follow a sort. For links, make builds the table, startAt supplies clean marks and go
 * counts what it newly marks.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <string>
#include <vector>
using namespace std;

namespace
{
struct Tab
{
    vector<string> t;
    vector<vector<int>> g;
    int at(const string &s) const
    {
        return int(lower_bound(t.begin(), t.end(), s) - t.begin());
    }
};

// keep one copy of each run of equal sorted strings
void dedupe(vector<string> &v)
{
    // w is both the number kept and the next write slot, and it does not pass r, so unread strings
    // are not overwritten: a, a, b becomes a, b with w = 2.
    size_t w = 0;
    for (size_t r = 0; r < v.size(); ++r)
        if (w == 0 || v[r] != v[w - 1]) v[w++] = v[r];
    v.resize(w);
}

Tab make(const list<Album> &c)
{
    Tab x;
    for (auto &a : c) x.t.push_back(a.getTitolo()), x.t.push_back(a.getCollegamentoA());
    sort(x.t.begin(), x.t.end());
    dedupe(x.t);
    x.g.assign(x.t.size(), {});
    for (auto &a : c) x.g[x.at(a.getTitolo())].push_back(x.at(a.getCollegamentoA()));
    return x;
}

// Returns only the nodes marked during this call and those below it. Since mk is shared through
// the recursion, a node reached by two paths is counted once.
int go(const Tab &x, int u, vector<char> &mk)
{
    int n = 0;
    for (int v : x.g[u])
        if (!mk[v]) mk[v] = 1, n += 1 + go(x, v, mk);
    return n;
}

int startAt(const Tab &x, int s)
{
    vector<char> mk(x.t.size(), 0);
    return go(x, s, mk);
}
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    vector<string> who;
    for (auto &a : content) who.push_back(a.getAutore());
    vector<string> u = who;
    sort(u.begin(), u.end());
    dedupe(u);
    vector<int> cnt(u.size()), fst(u.size(), -1), tot(u.size());
    int i = 0;
    for (auto &a : content)
    {
        int k = int(lower_bound(u.begin(), u.end(), who[i]) - u.begin());
        ++cnt[k], tot[k] += a.getPrezzo();
        if (fst[k] < 0) fst[k] = i;
        ++i;
    }
    int b = 0;
    // Starts at 1 because author 0 is the initial choice; equal counts go to the smaller first
    // position.
    for (int k = 1; k < int(u.size()); ++k)
        if (cnt[k] > cnt[b] || (cnt[k] == cnt[b] && fst[k] < fst[b])) b = k;
    return tot[b];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    vector<int> p;
    for (auto &a : content) p.push_back(a.getPrezzo());
    // selection of the n/2 smallest, in place
    size_t m = p.size() / 2;
    // Going up to and including m fixes p[m]; the rest may stay unsorted. With 5, 2, 9 two rounds
    // give 2, 5 and return 5.
    for (size_t i = 0; i <= m; ++i)
    {
        size_t lo = i;
        for (size_t j = i + 1; j < p.size(); ++j)
            if (p[j] < p[lo]) lo = j;
        swap(p[i], p[lo]);
    }
    return p[m];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Tab x = make(content);
    int r = 0;
    for (int u = 0; u < int(x.t.size()); ++u)
        if (!x.g[u].empty()) r = max(r, startAt(x, u));
    return r;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    Tab x = make(content);
    return startAt(x, x.at(content.front().getTitolo()));
}
