/*
 * Works out four figures from the albums in content, each -1 for an empty list: the price total of
 * the author with the most albums, the middle price, and the number of titles reachable by links,
 * as a maximum and for the first album. The two link queries build one Components object, which
 * turns titles and links into integers, finds the reach of each component while closing it, and
 * then answers by lookup.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <deque>

namespace {

struct Tally {
    int first;
    int count;
    int sum;
};

// The link graph cut into strongly connected components (Tarjan). Tarjan
// closes a component only after every component it links to, so the reach of
// each component can be built from the ones already closed, once.
class Components {
public:
    explicit Components(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            // Both ids are taken before out is indexed, because id() appends a slot to out for a
            // name it has not met.
            int from = id(a.getTitolo());
            int to = id(a.getCollegamentoA());
            out[from].push_back(to);
        }
        int n = static_cast<int>(out.size());
        index.assign(n, -1);
        low.assign(n, 0);
        onStack.assign(n, false);
        comp.assign(n, -1);
        for (int v = 0; v < n; ++v)
            if (index[v] < 0) strongConnect(v);
    }

    // Members of one component share one set. The title must come from the list given to the
    // constructor: id() would number a new name, and comp has no entry for it.
    int reachOf(const std::string& title) { return static_cast<int>(reach[comp[id(title)]].size()); }

private:
    int id(const std::string& title) {
        auto it = ids.find(title);
        if (it != ids.end()) return it->second;
        int n = static_cast<int>(out.size());
        ids.emplace(title, n);
        out.emplace_back();
        return n;
    }

    void strongConnect(int v) {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        onStack[v] = true;
        for (int w : out[v]) {
            if (index[w] < 0) {
                strongConnect(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack[w]) {
                // A node already off the stack belongs to a closed component, so its index must
                // not lower low[v].
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v]) return;

        int c = static_cast<int>(reach.size());
        std::list<int> members;
        int w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack[w] = false;
            comp[w] = c;
            members.push_back(w);
        } while (w != v);

        // a member is reached when an edge enters it, from inside or outside
        std::set<int> r;
        for (int m : members)
            for (int t : out[m]) {
                // With A->B and B->A both targets go in, giving 2 for each. With A->B alone, B has
                // no edges, so A gets 1 and B gets 0.
                r.insert(t);
                if (comp[t] != c) r.insert(reach[comp[t]].begin(), reach[comp[t]].end());
            }
        reach.push_back(r);
    }

    std::unordered_map<std::string, int> ids;
    std::deque<std::deque<int>> out;
    std::deque<int> index, low, comp, stack;
    std::deque<bool> onStack;
    std::deque<std::set<int>> reach;
    int counter = 0;
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, Tally> tally;
    int pos = 0;
    for (const Album& a : content) {
        // insert leaves an existing entry alone, so first keeps the author's earliest position,
        // which settles ties below.
        auto ins = tally.insert({a.getAutore(), Tally{pos, 0, 0}});
        ins.first->second.count++;
        ins.first->second.sum += a.getPrezzo();
        pos++;
    }
    auto best = std::min_element(tally.begin(), tally.end(), [](const auto& x, const auto& y) {
        if (x.second.count != y.second.count) return x.second.count > y.second.count;
        return x.second.first < y.second.first;
    });
    return best->second.sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::deque<Album> copy(content.begin(), content.end());
    std::stable_sort(copy.begin(), copy.end(), [](const Album& x, const Album& y) {
        return x.getPrezzo() < y.getPrezzo() || (x.getPrezzo() == y.getPrezzo() && x.getTipo() < y.getTipo());
    });
    // Prices 10, 20, 30, 40 give index 2, so 30. The order by tipo among equal prices cannot
    // change this value.
    return copy[copy.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Components g(content);
    int best = -1;
    for (const Album& a : content) best = std::max(best, g.reachOf(a.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Components g(content);
    return g.reachOf(content.front().getTitolo());
}
