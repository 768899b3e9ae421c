/*
 * Works directly on the album list with standard algorithms and builds no lasting index. Link
 * queries expand a frontier of titles one step at a time and merge what is new into a growing
 * closure, whose final size is the answer. The author query counts albums afresh inside each
 * comparison, so its cost grows with the square of the list length. Every query returns -1 for an
 * empty archive, which also protects the later reads of a first or largest element.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

// Titles reached in one step from any title of `from`.
std::set<std::string> successors(const std::list<Album>& albums, const std::set<std::string>& from) {
    std::vector<Album> leaving;
    std::copy_if(albums.begin(), albums.end(), std::back_inserter(leaving),
                 [&](const Album& a) { return from.count(a.getTitolo()) > 0; });
    // The set drops duplicate links and keeps them sorted, which set_difference and set_union in
    // closureSize require.
    std::set<std::string> out;
    std::transform(leaving.begin(), leaving.end(), std::inserter(out, out.end()),
                   [](const Album& a) { return a.getCollegamentoA(); });
    return out;
}

// Fixed point: keep adding the successors of the newest titles until none is new.
int closureSize(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> closure;
    // start goes into the frontier but not into the closure. For A to B, B to C and C to A,
    // starting at A adds B, C and then A, so the size is 3.
    std::set<std::string> frontier{start};
    while (!frontier.empty()) {
        const std::set<std::string> next = successors(albums, frontier);
        std::set<std::string> fresh;
        // Removing titles already in the closure is what ends the loop on cycles: a round that
        // finds only known titles leaves fresh empty.
        std::set_difference(next.begin(), next.end(), closure.begin(), closure.end(),
                            std::inserter(fresh, fresh.end()));
        std::set<std::string> grown;
        std::set_union(closure.begin(), closure.end(), fresh.begin(), fresh.end(),
                       std::inserter(grown, grown.end()));
        // The swaps come after both set operations have read the old closure. Only the newest
        // titles go into the next round, as older ones were already expanded.
        closure.swap(grown);
        frontier.swap(fresh);
    }
    return static_cast<int>(closure.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const auto albumsBy = [this](const Album& a) {
        return std::count_if(content.begin(), content.end(),
                             [&](const Album& b) { return b.getAutore() == a.getAutore(); });
    };
    // max_element keeps the first of equal maxima: the earliest author wins a tie.
    const auto leader = std::max_element(
        content.begin(), content.end(),
        [&](const Album& x, const Album& y) { return albumsBy(x) < albumsBy(y); });
    // A copy of the name is enough from here on; the sum takes in every album by this author, not
    // just the leader.
    const std::string author = leader->getAutore();
    return std::accumulate(content.begin(), content.end(), 0, [&](int sum, const Album& a) {
        return a.getAutore() == author ? sum + a.getPrezzo() : sum;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sized in advance because transform writes through prices.begin() and does not extend the
    // vector.
    std::vector<int> prices(content.size());
    std::transform(content.begin(), content.end(), prices.begin(),
                   [](const Album& a) { return a.getPrezzo(); });
    std::sort(prices.begin(), prices.end());
    // The upper middle for an even count: 2, 4, 6, 8 gives 6.
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<int> sizes(content.size());
    std::transform(content.begin(), content.end(), sizes.begin(),
                   [this](const Album& a) { return closureSize(content, a.getTitolo()); });
    return *std::max_element(sizes.begin(), sizes.end());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return closureSize(content, content.front().getTitolo());
}
