/*
 * Gets author income from a hash map of counts, the middle price from a multiset, and link reach
 * from a stack-driven walk over a hash multimap of titles to links. An empty list gives -1
 * throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <stack>
#include <string>
#include <unordered_map>
#include <unordered_set>

using std::string;

static int rc(const std::unordered_multimap<string, string>& g, const string& s) {
    // Holds targets only; `s` enters when some link points back to it.
    std::unordered_set<string> v;
    std::stack<string> st;
    for (st.push(s); !st.empty();) {
        auto r = g.equal_range(st.top());
        // `r` points into `g`, so the popped string is no longer needed.
        st.pop();
        for (auto i = r.first; i != r.second; ++i)
            if (v.insert(i->second).second) st.push(i->second);
    }
    return (int)v.size();
}

static std::unordered_multimap<string, string> adj(const std::list<Album>& c) {
    std::unordered_multimap<string, string> g;
    for (auto& a : c) g.emplace(a.getTitolo(), a.getCollegamentoA());
    return g;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<string, int> n;
    for (auto& a : content) ++n[a.getAutore()];
    string w;
    int m = 0, t = 0;
    // The list is read in order with strict >, so the earliest author wins a tie; the 0 only
    // balances the types of the two branches.
    for (auto& a : content) n[a.getAutore()] > m ? (m = n[a.getAutore()], w = a.getAutore(), 0) : 0;
    for (auto& a : content) t += a.getAutore() == w ? a.getPrezzo() : 0;
    return t;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> p;
    for (auto& a : content) p.insert(a.getPrezzo());
    // Six prices mean three steps, to the fourth smallest.
    return *std::next(p.begin(), (long)p.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto g = adj(content);
    int r = -1;
    for (auto& a : content) r = std::max(r, rc(g, a.getTitolo()));
    return r;
}

// The temporary multimap lives until the whole expression is evaluated, so `rc` can hold it by
// reference.
int ArchivioMusicale::metodo4() { return content.empty() ? -1 : rc(adj(content), content.front().getTitolo()); }
