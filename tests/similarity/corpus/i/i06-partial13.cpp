/*
 * Computes the album figures with hand-written scans over sorted blocks, except that metodo4
 * searches the list directly. metodo3 sorts edges by `head` and calls spreadFrom once per block,
 * while metodo1 sums a block of records per author. metodo2 sorts a copy of the list and steps to
 * its middle. metodo4 keeps a queue of titles and rescans `content` for each one, so it needs no
 * sorted edges. All return -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// A link runs from `head`, the album's own title, to `tail`, the title it names.
struct Edge {
    std::string head;
    std::string tail;
};

bool headBefore(const Edge& a, const Edge& b) { return a.head < b.head; }

struct Record {
    std::string who;
    int order;
    int cost;
};

// size of the set reached from `origin`, kept sorted so that lower_bound finds a slot
int spreadFrom(const std::vector<Edge>& edges, const std::string& origin) {
    std::vector<std::string> inside, pending(1, origin);
    while (pending.size() > 0) {
        std::string cur = pending.back();
        pending.pop_back();
        // headBefore looks at `head` alone, so the probe's other field is irrelevant.
        Edge probe{cur, ""};
        std::vector<Edge>::const_iterator e = std::lower_bound(edges.begin(), edges.end(), probe, headBefore);
        while (e != edges.end() && e->head == cur) {
            std::vector<std::string>::iterator pos = std::lower_bound(inside.begin(), inside.end(), e->tail);
            if (!(pos != inside.end() && *pos == e->tail)) {
                // insert may move the vector's storage, so `pos` is taken again from its return
                // value before it is read.
                pos = inside.insert(pos, e->tail);
                pending.push_back(*pos);
            }
            ++e;
        }
    }
    return (int)inside.size();
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<Edge> edges;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        Edge e{a->getTitolo(), a->getCollegamentoA()};
        edges.push_back(e);
    }
    // spreadFrom's binary search and the block skipping below both depend on this order.
    std::stable_sort(edges.begin(), edges.end(), headBefore);
    int widest = -1;
    std::size_t k = 0;
    while (k < edges.size()) {
        widest = std::max(widest, spreadFrom(edges, edges[k].head));
        std::size_t skip = k;
        while (skip < edges.size() && edges[skip].head == edges[k].head) ++skip;  // rest of the block
        k = skip;
    }
    return widest;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<Record> recs;
    int order = 0;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a) {
        Record r{a->getAutore(), order, a->getPrezzo()};
        recs.push_back(r);
        ++order;
    }
    // Stability keeps list order within an author, so a block's first record carries that author's
    // earliest `order`.
    std::stable_sort(recs.begin(), recs.end(), [](const Record& p, const Record& q) { return p.who < q.who; });
    int topLen = 0, topOrder = 0, topSum = 0;
    std::size_t start = 0;
    while (start < recs.size()) {
        std::size_t stop = start;
        int sum = 0;
        while (stop < recs.size() && recs[stop].who == recs[start].who) {
            sum += recs[stop].cost;
            ++stop;
        }
        int len = (int)(stop - start);
        bool better = len > topLen;
        // Equal lengths go to the author met earlier: with length 2 each, a block starting at
        // order 0 beats one at order 1.
        if (len == topLen && recs[start].order < topOrder) better = true;
        if (better) {
            topLen = len;
            topOrder = recs[start].order;
            topSum = sum;
        }
        start = stop;
    }
    return topSum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<Album> sorted = content;
    sorted.sort([](const Album& a, const Album& b) {
        // The type only orders albums of equal price, so it cannot alter the price found at the
        // middle.
        return a.getPrezzo() != b.getPrezzo() ? a.getPrezzo() < b.getPrezzo() : a.getTipo() < b.getTipo();
    });
    std::list<Album>::const_iterator at = sorted.begin();
    // List iterators move one step at a time; five albums take two steps to the third cheapest,
    // and one album takes none.
    for (std::size_t steps = sorted.size() / 2; steps > 0; --steps) ++at;
    return at->getPrezzo();
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::map<std::string, bool> reached;
    std::list<std::string> waiting;
    waiting.push_back(content.front().getTitolo());
    int hits = 0;
    while (!waiting.empty()) {
        const std::string t = waiting.front();
        waiting.pop_front();
        for (const Album& a : content) {
            // Indexing the map creates a missing entry as false, so a new target passes the test
            // and is marked at once. The first title is not marked beforehand and counts only if a
            // link returns to it.
            if (a.getTitolo() == t && !reached[a.getCollegamentoA()]) {
                reached[a.getCollegamentoA()] = true;
                ++hits;
                waiting.push_back(a.getCollegamentoA());
            }
        }
    }
    return hits;
}
