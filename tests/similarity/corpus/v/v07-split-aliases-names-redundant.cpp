/*
 * Splits the archive queries into small steps: makeNet builds the link graph that metodo3 and
 * metodo4 walk through expand, while tallyAuthors feeds topAuthor, whose choice metodo1 then sums
 * up. The helpers take the album list as a parameter and return their results by value, so nothing
 * is shared between calls. An empty archive gives -1.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

using Name = std::string;
using Names = std::vector<Name>;

// Maps each title to the links of the albums that carry it; a name that occurs only as a link is
// no key here, so sources leaves it out.
struct LinkNet {
    std::map<Name, Names> edges;

    void connect(const Name& from, const Name& to) { edges[from].push_back(to); }

    // count of nodes at one or more steps from start
    int expand(const Name& start) const {
        std::set<Name> hit;
        std::queue<Name> pending;
        pending.push(start);
        while (!pending.empty()) {
            Name cur = pending.front();
            pending.pop();
            auto e = edges.find(cur);
            if (e == edges.end()) continue;
            for (const Name& nb : e->second) {
                // start is queued without being put in hit, so it counts only when a link leads
                // back to it.
                if (hit.insert(nb).second) pending.push(nb);
            }
        }
        assert(hit.size() <= 2 * edges.size() + 1);
        return static_cast<int>(hit.size());
    }

    Names sources() const {
        Names s;
        for (const auto& kv : edges) s.push_back(kv.first);
        return s;
    }
};

static LinkNet makeNet(const std::list<Album>& albums) {
    LinkNet net;
    for (const Album& a : albums) net.connect(a.getTitolo(), a.getCollegamentoA());
    return net;
}

using Tally = std::map<Name, int>;

static Tally tallyAuthors(const std::list<Album>& albums) {
    Tally t;
    // operator[] starts a new author at 0 before the increment.
    for (const Album& a : albums) t[a.getAutore()]++;
    return t;
}

// Returns the author with the most albums, the earliest in the list on a tie, or an empty name for
// an empty list.
static Name topAuthor(const std::list<Album>& albums) {
    Tally t = tallyAuthors(albums);
    Name pick;
    int pickN = 0;
    for (const Album& a : albums) {
        if (t[a.getAutore()] > pickN) {
            pickN = t[a.getAutore()];
            pick = a.getAutore();
        }
    }
    return pick;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Name who = topAuthor(content);
    int acc = 0;
    int seen = 0;
    for (const Album& a : content)
        if (a.getAutore() == who) {
            acc += a.getPrezzo();
            ++seen;
        }
    // Holds because topAuthor picks a name that occurs in this same non-empty list.
    assert(seen >= 1);
    return acc;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int> heap;
    for (const Album& a : content) heap.push(a.getPrezzo());
    // Prices to discard from the top so that n/2 + 1 remain. Six prices drop 2 and leave 4, whose
    // largest is the fourth smallest.
    std::size_t drop = content.size() - 1 - content.size() / 2;
    for (std::size_t k = 0; k < drop; ++k) heap.pop();
    if (heap.empty()) return -1;
    return heap.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkNet net = makeNet(content);
    int mx = 0;
    for (const Name& node : net.sources()) {
        int r = net.expand(node);
        if (r > mx) mx = r;
    }
    return mx;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    LinkNet net = makeNet(content);
    return net.expand(content.front().getTitolo());
}
