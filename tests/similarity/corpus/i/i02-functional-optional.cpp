/*
 * Answers the four archive queries with standard algorithms over immutable helper results. Links
 * become a list of (title, link) pairs, and reachable repeatedly applies successors and minus to
 * that list until no new title appears. The author query counts albums per candidate and then sums
 * the winner's prices, while the price query sorts a copy. head doubles as the emptiness test that
 * makes each query return -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Edge = std::pair<std::string, std::string>;

// The pointer refers to the list's own front element, so it must not outlive that element.
std::optional<const Album*> head(const std::list<Album>& albums) {
    if (albums.empty()) return std::nullopt;
    return &albums.front();
}

std::vector<Edge> edgesOf(const std::list<Album>& albums) {
    std::vector<Edge> edges;
    edges.reserve(albums.size());
    std::transform(albums.begin(), albums.end(), std::back_inserter(edges), [](const Album& a) {
        return Edge{a.getTitolo(), a.getCollegamentoA()};
    });
    return edges;
}

// One step of the closure: every title linked from a title in `from`.
std::set<std::string> successors(const std::vector<Edge>& edges, const std::set<std::string>& from) {
    std::set<std::string> out;
    std::for_each(edges.begin(), edges.end(), [&](const Edge& e) {
        if (from.count(e.first)) out.insert(e.second);
    });
    return out;
}

std::set<std::string> minus(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::set<std::string> out;
    // set_difference needs both ranges sorted, which sets guarantee. Its output is ascending too,
    // so the end hint fits each insertion.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

// Titles reachable by one or more links: grow by the frontier until it is empty.
int reachable(const std::vector<Edge>& edges, const std::string& start) {
    std::set<std::string> reached;
    for (std::set<std::string> frontier = successors(edges, {start}); !frontier.empty();
         frontier = minus(successors(edges, frontier), reached)) {
        // Runs before the next frontier is computed, so minus also removes the current titles.
        // With A->B and B->A from A, the frontiers are {B}, {A}, then empty, giving 2.
        reached.insert(frontier.begin(), frontier.end());
    }
    return static_cast<int>(reached.size());
}

int albumsBy(const std::list<Album>& albums, const std::string& author) {
    return static_cast<int>(std::count_if(albums.begin(), albums.end(), [&author](const Album& a) {
        return a.getAutore() == author;
    }));
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (!head(content)) return -1;
    // (author, count) of the leader so far; a later author needs strictly more to win.
    const auto leader = std::accumulate(
        content.begin(), content.end(), std::pair<std::string, int>{"", -1},
        [this](std::pair<std::string, int> best, const Album& a) {
            const int n = albumsBy(content, a.getAutore());
            return n > best.second ? std::make_pair(a.getAutore(), n) : best;
        });
    return std::accumulate(content.begin(), content.end(), 0, [&leader](int sum, const Album& a) {
        return a.getAutore() == leader.first ? sum + a.getPrezzo() : sum;
    });
}

int ArchivioMusicale::metodo2() {
    if (!head(content)) return -1;
    std::vector<int> prices(content.size());
    std::transform(content.begin(), content.end(), prices.begin(),
                   [](const Album& a) { return a.getPrezzo(); });
    std::sort(prices.begin(), prices.end());
    // Index size/2 is the upper middle for an even size: 4, 4, 7, 9 gives 7.
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (!head(content)) return -1;
    const std::vector<Edge> edges = edgesOf(content);
    // The edges vector holds one entry per album, so each album's title is tried as a start.
    // Repeated titles only repeat the same result.
    return std::accumulate(edges.begin(), edges.end(), -1, [&edges](int best, const Edge& e) {
        return std::max(best, reachable(edges, e.first));
    });
}

int ArchivioMusicale::metodo4() {
    const std::optional<const Album*> first = head(content);
    // Tests whether the optional holds a value, then dereferences twice: once for the optional and
    // once for the pointer.
    return first ? reachable(edgesOf(content), (*first)->getTitolo()) : -1;
}
