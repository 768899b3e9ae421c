/*
 * Computes the four album results with standard containers, returning -1 for an empty list. links
 * builds the title-to-target multimap and reach explores it with a stack; metodo3 takes the
 * maximum over all titles, metodo4 the first title alone.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    unordered_map<string, pair<int, int>> f;  // author -> {count, sum}
    for (auto& a : content) {
        // A new author starts with both numbers at zero, and the bindings update the stored pair
        // directly.
        auto& [c, s] = f[a.getAutore()];
        ++c, s += a.getPrezzo();
    }
    string w;
    int m = 0;
    for (auto& a : content)
        if (f[a.getAutore()].first > m) m = f[w = a.getAutore()].first;
    return f[w].second;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> p;
    for (auto& a : content) p.push_back(a.getPrezzo());
    auto mid = p.begin() + p.size() / 2;
    // Puts the right value at mid without sorting the rest; 8, 2, 6, 4 gives 6.
    nth_element(p.begin(), mid, p.end());
    return *mid;
}

static int reach(const unordered_multimap<string, string>& g, const string& s) {
    unordered_set<string> v;
    // s goes on the stack but not into v, so it counts only if linked back to.
    vector<string> st{s};
    while (!st.empty()) {
        auto t = st.back();
        st.pop_back();
        for (auto [b, e] = g.equal_range(t); b != e; ++b)
            if (v.insert(b->second).second) st.push_back(b->second);
    }
    return v.size();
}

static unordered_multimap<string, string> links(const list<Album>& c) {
    unordered_multimap<string, string> g;
    for (auto& a : c) g.emplace(a.getTitolo(), a.getCollegamentoA());
    return g;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto g = links(content);
    int r = -1;
    for (auto& a : content) r = max(r, reach(g, a.getTitolo()));
    return r;
}

int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : reach(links(content), content.front().getTitolo());
}
