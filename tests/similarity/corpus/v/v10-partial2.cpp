/*
 * Uses three separate techniques for four queries on the album list. The median price is found
 * recursively by counting smaller and equal prices. The leading author comes from sorting
 * positions by author and scanning the runs. Link queries build a full reachability matrix, where
 * a row's number of ones is the reach of that title.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// ---- query 2: the price whose run of sorted positions covers n/2

static int countBelow(std::list<Album>::const_iterator from, std::list<Album>::const_iterator to, int price) {
    return from == to ? 0 : (from->getPrezzo() < price) + countBelow(std::next(from), to, price);
}

static int countSame(std::list<Album>::const_iterator from, std::list<Album>::const_iterator to, int price) {
    return from == to ? 0 : (from->getPrezzo() == price) + countSame(std::next(from), to, price);
}

// cur moves through the candidates while from and to stay on the whole list. No end check is
// needed as long as k lies in 0 to size - 1.
static int coveringPrice(std::list<Album>::const_iterator cur, std::list<Album>::const_iterator from,
                         std::list<Album>::const_iterator to, int k) {
    const int price = cur->getPrezzo();
    const int first = countBelow(from, to, price);
    const bool covers = first <= k && k < first + countSame(from, to, price);
    return covers ? price : coveringPrice(std::next(cur), from, to, k);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    const int k = static_cast<int>(content.size()) / 2;
    return coveringPrice(content.cbegin(), content.cbegin(), content.cend(), k);
}

// ---- the other queries: positions sorted by author, link matrix closed transitively

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<Album> al(content.begin(), content.end());
    std::vector<int> order(al.size());
    for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i] = i;
    // Stability keeps list order inside an author's run: authors B, A, B give order 1, 0, 2, so
    // B's run starts with its first album, 0.
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return al[x].getAutore() < al[y].getAutore(); });
    int bestLen = 0, bestFirst = 0, bestSum = 0;
    // s has no increment here; it jumps to e, the start of the next author's run.
    for (std::size_t s = 0; s < order.size();) {
        std::size_t e = s;
        int sum = 0;
        while (e < order.size() && al[order[e]].getAutore() == al[order[s]].getAutore()) sum += al[order[e++]].getPrezzo();
        int len = static_cast<int>(e - s);
        // stable: order[s] is this author's first album
        if (len > bestLen || (len == bestLen && order[s] < bestFirst)) {
            bestLen = len;
            bestFirst = order[s];
            bestSum = sum;
        }
        s = e;
    }
    return bestSum;
}

namespace {
struct Closure {
    std::vector<std::string> name;
    std::vector<std::vector<char>> path;  // path[i][j]: j reachable from i in one or more links

    // Adds s when it is new, so calls after the constructor must use known names; otherwise the
    // slot would have no row in path.
    int slotFor(const std::string& s) {
        for (std::size_t i = 0; i < name.size(); ++i)
            if (name[i] == s) return static_cast<int>(i);
        name.push_back(s);
        return static_cast<int>(name.size()) - 1;
    }

    explicit Closure(const std::list<Album>& albums) {
        // Edges are held back because the matrix size is known only once every title has a slot.
        std::vector<std::pair<int, int>> edges;
        for (const Album& a : albums) {
            int u = slotFor(a.getTitolo());
            edges.push_back({u, slotFor(a.getCollegamentoA())});
        }
        const std::size_t n = name.size();
        path.assign(n, std::vector<char>(n, 0));
        for (const auto& e : edges) path[e.first][e.second] = 1;
        // k must be the outermost loop: after its round, path includes routes whose inner nodes
        // are among slots 0 to k. With A->B and B->C, the round for B sets A to C.
        for (std::size_t k = 0; k < n; ++k)
            for (std::size_t i = 0; i < n; ++i)
                if (path[i][k])
                    for (std::size_t j = 0; j < n; ++j)
                        if (path[k][j]) path[i][j] = 1;
    }

    // The diagonal is set only by a cycle, so a title counts itself just when it can return to
    // itself.
    int row(int i) const { return static_cast<int>(std::count(path[i].begin(), path[i].end(), 1)); }
};
}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Closure c(content);
    int best = 0;
    for (std::size_t i = 0; i < c.name.size(); ++i) best = std::max(best, c.row(static_cast<int>(i)));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Closure c(content);
    return c.row(c.slotFor(content.front().getTitolo()));
}
