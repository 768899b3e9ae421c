/*
 * Treats albums as title-to-link edges and uses standard algorithms to count reachable titles, to
 * total the prices of the commonest author and to pick the middle price. The reachability queries
 * build the edge vector with edgesOf and pass it to sweep, which reorders its own copy. One caller
 * starts from the first title, the other tries the edges' sources in turn and takes the largest
 * count. An empty list returns -1, so later dereferences have an element to point at.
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

// Fixed point: each round moves the edges whose source became reachable to the
// front of the unused part and collects their targets.
int sweep(std::vector<Edge> edges, const std::string& start) {
    std::vector<std::string> gathered;
    // Captures gathered by reference, so it sees targets added in earlier rounds.
    auto known = [&](const std::string& t) {
        return std::find(gathered.begin(), gathered.end(), t) != gathered.end();
    };
    auto live = [&](const Edge& e) { return e.first == start || known(e.first); };
    auto unused = edges.begin();
    for (;;) {
        // Edges before unused have fired and are left alone. gathered does not change while
        // partition runs, so targets found now take effect in the next round: A->B, B->C from A
        // fires one edge in round one, one in round two, and stops in round three with 2.
        auto fired = std::partition(unused, edges.end(), live);
        if (fired == unused) break;
        std::for_each(unused, fired, [&](const Edge& e) {
            if (!known(e.second)) gathered.push_back(e.second);
        });
        // The iterator stays valid because edges is reordered but never resized.
        unused = fired;
    }
    return static_cast<int>(gathered.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> authors;
    std::transform(content.begin(), content.end(), std::back_inserter(authors),
                   [](const Album& a) { return a.getAutore(); });
    // One tally per album, in list order, so a position here is also a position in authors.
    std::vector<long> tallies;
    std::transform(authors.begin(), authors.end(), std::back_inserter(tallies),
                   [&](const std::string& who) {
                       return std::count(authors.begin(), authors.end(), who);
                   });
    // max_element keeps the first of equal maxima: the earliest author wins.
    const std::string winner =
        authors[std::distance(tallies.begin(), std::max_element(tallies.begin(), tallies.end()))];
    return std::accumulate(content.begin(), content.end(), 0, [&](int sum, const Album& a) {
        return a.getAutore() == winner ? sum + a.getPrezzo() : sum;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    std::transform(content.begin(), content.end(), std::back_inserter(prices),
                   [](const Album& a) { return a.getPrezzo(); });
    auto middle = prices.begin() + prices.size() / 2;
    // Orders the vector just enough for middle to hold its sorted value; six prices give index 3,
    // the upper middle.
    std::nth_element(prices.begin(), middle, prices.end());
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const std::vector<Edge> edges = edgesOf(content);
    std::vector<int> sizes;
    // sweep takes the vector by value, so its partitioning does not disturb the edges being
    // iterated here.
    std::transform(edges.begin(), edges.end(), std::back_inserter(sizes),
                   [&](const Edge& e) { return sweep(edges, e.first); });
    return *std::max_element(sizes.begin(), sizes.end());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return sweep(edgesOf(content), content.front().getTitolo());
}
