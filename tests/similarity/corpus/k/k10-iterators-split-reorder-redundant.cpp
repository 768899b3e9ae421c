/*
 * Computes the archive figures with hashed lookups and standard algorithms, asserting some of its
 * own expectations in debug builds. For the link queries, adjacency turns the albums into a title
 * map, and bfs drives the search by calling expand for one title at a time. Both share the reached
 * set and the frontier queue, which bfs owns and expand fills. The author and median queries need
 * neither.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using Adjacency = std::unordered_map<std::string, std::vector<std::string>>;

// Per author: albums, their prices, where the first one sits.
struct Tally {
    int price = 0;
    int albums = 0;
    std::size_t first = 0;
};

Adjacency adjacency(const std::list<Album>& albums) {
    Adjacency out;
    for (auto it = albums.begin(); it != albums.end(); ++it) out[it->getTitolo()].push_back(it->getCollegamentoA());
    return out;
}

// Follows the links of one node and queues the targets not met before. A title without an album
// has no entry in g and adds nothing.
void expand(const Adjacency& g, const std::string& node, std::unordered_set<std::string>& reached,
            std::queue<std::string>& frontier) {
    const auto edges = g.find(node);
    if (edges == g.end()) return;
    for (auto to = edges->second.begin(); to != edges->second.end(); ++to)
        if (reached.insert(*to).second) frontier.push(*to);
}

int bfs(const Adjacency& g, const std::string& source) {
    std::queue<std::string> frontier;
    std::unordered_set<std::string> reached;
    frontier.push(source);
    while (!frontier.empty()) {
        // Copied out because the pop destroys the queued string, and expand still needs the title
        // while it pushes to the same queue.
        const std::string node = frontier.front();
        frontier.pop();
        expand(g, node, reached, frontier);
    }
    assert(reached.count(source) <= 1);
    // The source is included only if some link leads to it, so A->B gives 1 and A->A also gives 1.
    return static_cast<int>(reached.size());
}

} // namespace

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sized in advance because transform writes through p.begin() and does not grow the vector.
    std::vector<int> p(content.size());
    std::transform(content.begin(), content.end(), p.begin(), [](const Album& a) { return a.getPrezzo(); });
    const auto mid = p.begin() + static_cast<std::ptrdiff_t>(p.size() / 2);
    std::nth_element(p.begin(), mid, p.end());
    // Checks what nth_element promises for the left side: nothing before mid is larger than it.
    // With NDEBUG defined the check disappears.
    assert(std::count_if(p.begin(), mid, [&](int x) { return x > *mid; }) == 0);
    return *mid;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::size_t pos = 0;
    std::unordered_map<std::string, Tally> byAuthor;
    for (auto it = content.begin(); it != content.end(); ++it, ++pos) {
        auto [slot, fresh] = byAuthor.try_emplace(it->getAutore());
        if (fresh) slot->second.first = pos;
        slot->second.price += it->getPrezzo();
        ++slot->second.albums;
    }
    assert(pos == content.size());
    // The comparison says when l ranks below r: fewer albums, or as many but a later first album.
    // With two albums each and first positions 0 and 1, the author at 0 is the maximum.
    const auto top = std::max_element(byAuthor.begin(), byAuthor.end(), [](const auto& l, const auto& r) {
        if (l.second.albums != r.second.albums) return l.second.albums < r.second.albums;
        return l.second.first > r.second.first;
    });
    return top->second.price;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return bfs(adjacency(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Adjacency g = adjacency(content);
    // Folds the walk sizes into a running maximum. The keys of g are the distinct album titles, so
    // a title shared by albums is walked once.
    return std::accumulate(g.begin(), g.end(), -1,
                           [&g](int best, const auto& node) { return std::max(best, bfs(g, node.first)); });
}
