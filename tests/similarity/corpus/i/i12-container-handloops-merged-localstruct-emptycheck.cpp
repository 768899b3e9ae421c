/*
 * Computes the album figures with maps, a partial selection sort and a recursive walk over a link
 * graph. `links` serves both reach methods: it builds the graph once, then walks it from the first
 * title or from every title. Empty lists are answered with -1 by the methods, so `links` can read
 * the front album.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        map<string, int> n, sum;
        for (auto& a : content) ++n[a.getAutore()], sum[a.getAutore()] += a.getPrezzo();
        string best;
        int most = 0;
        // Goes over the list rather than the map, so equal counts are settled by list order and
        // not by name.
        for (auto& a : content)
            if (auto k = n[a.getAutore()]; k > most) most = k, best = a.getAutore();
        return sum[best];
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        vector<int> p;
        for (auto& a : content) p.push_back(a.getPrezzo());
        // partial selection sort up to the middle place
        size_t m = p.size() / 2;
        for (size_t i = 0; i <= m; ++i) {
            size_t lo = i;
            for (size_t j = i + 1; j < p.size(); ++j)
                if (p[j] < p[lo]) lo = j;
            // After this swap the first i + 1 places hold the smallest prices in order, so
            // stopping at `m` is enough.
            swap(p[i], p[lo]);
        }
        return p[m];
    }
    return -1;
}

// metodo3 and metodo4 in one: from the first title only, or the best over all titles
static int links(const list<Album>& c, bool onlyFirst) {
    struct Walker {
        map<string, vector<string>> g;
        int reach(const string& s) const {
            set<string> seen;
            function<void(const string&)> go = [&](const string& t) {
                // find adds no entry, so a name without an album simply ends its branch. `seen`
                // stops circular links, and the recursion gets as deep as the longest chain
                // followed.
                if (auto it = g.find(t); it != g.end())
                    for (auto& l : it->second)
                        if (seen.insert(l).second) go(l);
            };
            go(s);
            return seen.size();
        }
    } w;
    for (auto& a : c) w.g[a.getTitolo()].push_back(a.getCollegamentoA());
    if (onlyFirst) return w.reach(c.front().getTitolo());
    int r = 0;
    for (auto& [t, _] : w.g) r = max(r, w.reach(t));
    return r;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) return links(content, false);
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) return links(content, true);
    return -1;
}
