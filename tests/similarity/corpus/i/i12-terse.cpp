/*
 * Answers four queries on the album list, each giving -1 when it is empty. Author totals and the
 * median price are computed directly; the two link queries first turn the list into a
 * title-to-links map and walk it depth first, counting distinct titles reached.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace std;

static unordered_map<string, vector<string>> graph(const list<Album>& c) {
    unordered_map<string, vector<string>> g;
    for (auto& a : c) g[a.getTitolo()].push_back(a.getCollegamentoA());
    return g;
}

static int reach(const unordered_map<string, vector<string>>& g, const string& s) {
    unordered_set<string> seen;
    function<void(const string&)> go = [&](const string& t) {
        if (auto it = g.find(t); it != g.end())
            for (auto& l : it->second)
                if (seen.insert(l).second) go(l);
    };
    // The start is not in seen, so it counts only if a link leads back: A to B and B to A gives 2
    // from A.
    go(s);
    return seen.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    unordered_map<string, int> n, sum;
    for (auto& a : content) ++n[a.getAutore()], sum[a.getAutore()] += a.getPrezzo();
    string best;
    int most = 0;
    // Rescanning the list, not the map, lets the author listed first win a tie.
    for (auto& a : content)
        if (auto k = n[a.getAutore()]; k > most) most = k, best = a.getAutore();
    return sum[best];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> p;
    for (auto& a : content) p.push_back(a.getPrezzo());
    nth_element(p.begin(), p.begin() + p.size() / 2, p.end());
    // For 10, 20, 30, 40 this is index 2, so 30, the upper middle.
    return p[p.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto g = graph(content);
    int r = 0;
    for (auto& [t, _] : g) r = max(r, reach(g, t));
    return r;
}

int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : reach(graph(content), content.front().getTitolo());
}
