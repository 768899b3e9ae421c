/*
 * Finds the commonest author's price total, the middle price and the number of titles reachable
 * along album links. For the last, edgesOf makes title-link pairs and sweep moves the usable ones
 * forward in rounds, with a local struct holding the titles gathered so far. Callers keep their
 * edge vector intact because sweep works on a copy. The public queries return -1 for an empty list
 * and otherwise do not depend on one another.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace {

using Edge = std::pair<std::string, std::string>;

std::vector<Edge> edgesOf(const std::list<Album>& albums) {
    std::vector<Edge> edges;
    std::transform(albums.begin(), albums.end(), std::back_inserter(edges),
                   [](const Album& a) { return Edge(a.getTitolo(), a.getCollegamentoA()); });
    return edges;
}

// Repeatedly pull forward the edges that start at a gathered title, adding
// their ends to the result, until a round pulls nothing.
int sweep(std::vector<Edge> edges, const std::string& start) {
    // Keeps the start apart from the gathered titles, so it makes edges usable without being
    // counted. It joins titles when some edge ends there.
    struct Gathered {
        // A reference, not a copy: the string must outlive the struct, which it does as sweep's
        // own parameter.
        const std::string& start;
        std::vector<std::string> titles;
        bool has(const std::string& t) const {
            return std::find(titles.begin(), titles.end(), t) != titles.end();
        }
        bool live(const Edge& e) const { return e.first == start || has(e.first); }
        void add(const Edge& e) {
            if (!has(e.second)) titles.push_back(e.second);
        }
    } gathered{start, {}};
    std::vector<Edge>::iterator unused = edges.begin();
    for (;;) {
        // Splits the remaining edges so that the usable ones come first; fired points past the
        // last of them. If none is usable, or none is left, it equals unused and the loop ends.
        std::vector<Edge>::iterator fired =
            std::partition(unused, edges.end(), [&](const Edge& e) { return gathered.live(e); });
        if (fired == unused) break;
        // Adding happens after the split, so the test used by partition stays the same for the
        // whole round.
        std::for_each(unused, fired, [&](const Edge& e) { gathered.add(e); });
        // Retires the edges just used. With A->B, B->A from A, one edge retires in each of two
        // rounds, and the result is 2: B and A.
        unused = fired;
    }
    return static_cast<int>(gathered.titles.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> authors;
    std::vector<long> tallies;
    std::transform(content.begin(), content.end(), std::back_inserter(authors),
                   [](const Album& a) { return a.getAutore(); });
    std::transform(authors.begin(), authors.end(), std::back_inserter(tallies),
                   [&](const std::string& who) {
                       return std::count(authors.begin(), authors.end(), who);
                   });
    // ties: max_element returns the earliest maximum
    const std::vector<long>::iterator top = std::max_element(tallies.begin(), tallies.end());
    // authors and tallies have one entry per album in the same order, so the distance into one is
    // an index into the other.
    const std::string winner = authors[std::distance(tallies.begin(), top)];
    return std::accumulate(content.begin(), content.end(), 0, [&](int sum, const Album& a) {
        return a.getAutore() == winner ? sum + a.getPrezzo() : sum;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    std::transform(content.begin(), content.end(), std::back_inserter(prices),
                   [](const Album& a) { return a.getPrezzo(); });
    // Five prices give offset 2, the true middle; four also give 2, the higher of the two middle
    // values.
    std::vector<int>::iterator middle = prices.begin() + prices.size() / 2;
    std::nth_element(prices.begin(), middle, prices.end());
    return *middle;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // If the title comes back as a temporary, it lives until the full return expression is done,
    // so the reference inside sweep holds.
    return sweep(edgesOf(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<int> sizes;
    const std::vector<Edge> edges = edgesOf(content);
    // Starts one sweep per album, including those that share a title; repeats cannot change the
    // maximum.
    std::transform(edges.begin(), edges.end(), std::back_inserter(sizes),
                   [&](const Edge& e) { return sweep(edges, e.first); });
    return *std::max_element(sizes.begin(), sizes.end());
}
