/*
 * Answers the four album queries compactly, using a multimap from title to link for the
 * reachability ones. mk builds that map, and rc walks it with an explicit stack from one title. An
 * empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using S = std::string;
using G = std::multimap<S, S>;

// jakgeun gido: jemok -> yeongyeol
static G mk(const std::list<Album>& c) {
    G g;
    for (auto& a : c) g.insert({a.getTitolo(), a.getCollegamentoA()});
    return g;
}

// dodal gaesu (jajeon pohamhaji anheum, doraomyeon pohamham)
static int rc(const G& g, const S& s) {
    // The set both stops cycles and holds the result; s enters it only through a link.
    std::set<S> v;
    std::vector<S> st{s};
    while (st.size()) {
        S t = st.back();
        st.pop_back();
        for (auto r = g.equal_range(t); r.first != r.second; ++r.first)
            if (v.insert(r.first->second).second) st.push_back(r.first->second);
    }
    return (int)v.size();
}

// jakga byeol gaesu, cheot deungjang sunseo
int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<S, int> n, sm;
    std::vector<S> od;
    for (auto& a : content) {
        // The counter is 0 only at an author's first album, so od lists authors once, in order of
        // appearance.
        if (!n[a.getAutore()]++) od.push_back(a.getAutore());
        sm[a.getAutore()] += a.getPrezzo();
    }
    // max_element returns the first of equal maxima, so the order of od settles ties.
    S w = *std::max_element(od.begin(), od.end(),
                            [&](const S& x, const S& y) { return n[x] < n[y]; });
    return sm[w];
}

// junggan gagyeok
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p;
    for (auto& a : content) p.push_back(a.getPrezzo());
    std::stable_sort(p.begin(), p.end());
    return p[p.size() >> 1];
}

// choedae dodal
int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    G g = mk(content);
    int m = 0;
    // upper_bound skips the remaining links of the same title, so rc runs once per distinct title.
    for (auto it = g.begin(); it != g.end(); it = g.upper_bound(it->first))
        m = std::max(m, rc(g, it->first));
    return m;
}

// cheot aelbeom
int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : rc(mk(content), content.front().getTitolo());
}
