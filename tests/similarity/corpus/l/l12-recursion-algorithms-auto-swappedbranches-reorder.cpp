/*
 * Groups links by title in a hash map and follows them with a recursive depth-first walk to count
 * reachable titles, either from the first album or as a maximum over the distinct titles. The
 * remaining queries use standard algorithms to find a middle price and to sum the prices of the
 * most frequent author. An empty content yields -1 in each query.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

using namespace std;

static unordered_map<string, vector<string>> links(const list<Album>& c) {
    unordered_map<string, vector<string>> g;
    for_each(c.begin(), c.end(), [&](const Album& a) { g[a.getTitolo()].push_back(a.getCollegamentoA()); });
    return g;
}

static void dfs(const unordered_map<string, vector<string>>& g, const string& s, set<string>& seen) {
    unordered_map<string, vector<string>>::const_iterator it = g.find(s);
    // A target with no album of its own has no entry in g, so it is counted by the caller's insert
    // but leads no further.
    if (it != g.end())
        for (const string& t : it->second)
            if (seen.insert(t).second) dfs(g, t, seen);
}

static int reach(const unordered_map<string, vector<string>>& g, const string& s) {
    set<string> seen;
    dfs(g, s, seen);
    return seen.size();
}

int ArchivioMusicale::metodo4() {
    return !content.empty() ? reach(links(content), content.front().getTitolo()) : -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    unordered_map<string, vector<string>> g = links(content);
    // The lambda's parameter matches the map's element type exactly, const key included, so
    // entries are bound without copying their vectors.
    return accumulate(g.begin(), g.end(), -1, [&](int r, const pair<const string, vector<string>>& e) {
        return max(r, reach(g, e.first));
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> p(content.size());
    transform(content.begin(), content.end(), p.begin(), [](const Album& a) { return a.getPrezzo(); });
    sort(p.begin(), p.end());
    return p[p.size() / 2];
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    unordered_map<string, int> n;
    for_each(content.begin(), content.end(), [&](const Album& a) { ++n[a.getAutore()]; });
    // max_element returns the first of equal maxima, so ties go to the earliest album's author.
    string best = max_element(content.begin(), content.end(), [&](const Album& x, const Album& y) {
        return n[x.getAutore()] < n[y.getAutore()];
    })->getAutore();
    return accumulate(content.begin(), content.end(), 0, [&](int s, const Album& a) {
        return a.getAutore() != best ? s : s + a.getPrezzo();
    });
}
