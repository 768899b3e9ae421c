/*
 * Relies on sorting for most queries: links sorted by title allow a binary search for a title's
 * links, and albums sorted by author form runs that can be totalled in one pass. sortedEdges
 * prepares the data for reachableCount, which metodo3 calls once per distinct title. metodo4 uses
 * visitFrom instead, which scans the albums in list order, where the first album is still at index
 * 0. All four return -1 when `content` is empty.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

typedef std::pair<std::string, std::string> Edge;  // (title, link)

// All links sorted by title, so the links of one title are a contiguous run.
std::vector<Edge> sortedEdges(const std::list<Album>& albums) {
    std::vector<Edge> edges;
    for (const Album& a : albums)
        edges.push_back(Edge(a.getTitolo(), a.getCollegamentoA()));
    std::sort(edges.begin(), edges.end());
    return edges;
}

// equal_range compares in both directions, edge with title and title with edge, so both overloads
// are needed. They look only at the title, which agrees with the pair order used for sorting.
struct ByTitle {
    bool operator()(const Edge& e, const std::string& t) const { return e.first < t; }
    bool operator()(const std::string& t, const Edge& e) const { return t < e.first; }
};

// `edges` must be sorted by title, or the binary search may miss links. The start is not inserted,
// so it counts only if some link leads to it.
int reachableCount(const std::vector<Edge>& edges, const std::string& start) {
    std::set<std::string> reached;
    std::vector<std::string> work(1, start);
    while (!work.empty()) {
        const std::string t = work.back();
        work.pop_back();
        // A title without albums gives an empty run, so that branch of the walk simply ends.
        const auto run = std::equal_range(edges.begin(), edges.end(), t, ByTitle());
        for (auto e = run.first; e != run.second; ++e)
            if (reached.insert(e->second).second)
                work.push_back(e->second);
    }
    return (int)reached.size();
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    // (author, position) sorted: each author's albums side by side, first one first
    std::vector<std::pair<std::string, int>> byAuthor;
    std::vector<int> price;
    int pos = 0;
    for (const Album& a : content) {
        // The position ties the sorted entry back to its price and to its place in the list.
        byAuthor.push_back(std::make_pair(a.getAutore(), pos++));
        price.push_back(a.getPrezzo());
    }
    std::sort(byAuthor.begin(), byAuthor.end());

    int bestSize = 0, bestFirst = 0, bestTotal = 0;
    for (std::size_t from = 0; from < byAuthor.size();) {
        std::size_t to = from;
        int total = 0;
        // Always accepts the entry at `from` itself, so `to` moves forward at least once and the
        // outer loop ends.
        while (to < byAuthor.size() && byAuthor[to].first == byAuthor[from].first)
            total += price[byAuthor[to++].second];
        const int size = (int)(to - from);
        // Within one author the entries are sorted by position, so the first holds the earliest
        // album.
        const int first = byAuthor[from].second;
        // Runs come in author order, not list order, so ties need an explicit rule. For authors Y,
        // X, Y, X the X run is seen first with size 2 and first 1; Y has the same size but first
        // 0, and takes over.
        if (size > bestSize || (size == bestSize && first < bestFirst)) {
            bestSize = size;
            bestFirst = first;
            bestTotal = total;
        }
        from = to;
    }
    return bestTotal;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<std::pair<int, int>> keys;  // (price, kind), as the albums would be ordered
    for (const Album& a : content)
        keys.push_back(std::make_pair(a.getPrezzo(), (int)a.getTipo()));
    // The second part only orders albums of equal price, so it cannot alter the price found in the
    // middle.
    std::sort(keys.begin(), keys.end());
    return keys[keys.size() / 2].first;
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    const std::vector<Edge> edges = sortedEdges(content);
    int best = -1;
    // Equal titles are adjacent after sorting, so comparing with the previous edge picks each
    // title once.
    for (std::size_t i = 0; i < edges.size(); ++i)
        if (i == 0 || edges[i].first != edges[i - 1].first)
            best = std::max(best, reachableCount(edges, edges[i].first));
    return best;
}

static int visitFrom(const std::vector<Album>& all, const std::string& origin) {
    std::vector<std::string> got, pending{origin};
    while (!pending.empty()) {
        const std::string cur = pending.back();
        pending.pop_back();
        for (std::vector<Album>::const_iterator al = all.begin(); al != all.end(); ++al) {
            if (al->getTitolo() != cur)
                continue;
            const std::string target = al->getCollegamentoA();
            // A link already in `got` was also put in pending at that time, so skipping it loses
            // nothing and keeps cycles finite.
            if (std::any_of(got.begin(), got.end(), [&target](const std::string& g) { return g == target; }))
                continue;
            got.push_back(target);
            pending.push_back(target);
        }
    }
    return (int)got.size();
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        const std::vector<Album> all(content.begin(), content.end());
        return visitFrom(all, all[0].getTitolo());
    }
    return -1;
}
