/*
 * Four queries on content, each giving -1 when there are no albums. Links are collected per title
 * into a map, which reach then explores with a stack and a set of seen targets. The price query
 * sorts a copy, leaving the list order alone.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

using namespace std;

static unordered_map<string, vector<string>> links(const list<Album>& c) {
    unordered_map<string, vector<string>> g;
    for (auto& a : c) g[a.getTitolo()].push_back(a.getCollegamentoA());
    return g;
}

static int reach(const unordered_map<string, vector<string>>& g, const string& s) {
    set<string> seen;
    vector<string> st{s};
    while (!st.empty()) {
        auto it = g.find(st.back());
        st.pop_back();
        if (it == g.end()) continue;
        // The set insertion decides both the final count and whether t is pushed, so each target
        // is expanded at most once.
        for (auto& t : it->second)
            if (seen.insert(t).second) st.push_back(t);
    }
    return seen.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    unordered_map<string, int> n;
    for (auto& a : content) ++n[a.getAutore()];
    auto best = max_element(content.begin(), content.end(), [&](auto& x, auto& y) {
        return n[x.getAutore()] < n[y.getAutore()];
    })->getAutore();
    int s = 0;
    for (auto& a : content) s += a.getAutore() == best ? a.getPrezzo() : 0;
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> p;
    for (auto& a : content) p.push_back(a.getPrezzo());
    sort(p.begin(), p.end());
    return p[p.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto g = links(content);
    int r = -1;
    // Keys are unique, so a title shared by several albums is explored only once.
    for (auto& [t, _] : g) r = max(r, reach(g, t));
    return r;
}

int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : reach(links(content), content.front().getTitolo());
}
