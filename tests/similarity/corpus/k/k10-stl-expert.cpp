/*
 * Gets the four archive results from standard containers and algorithms. One pass over the albums
 * fills a Tally per author, from which max_element picks the winner; nth_element finds the median
 * in a separate price vector. For links, adjacency builds a title map and bfs counts what can be
 * reached in it, from the first title or from each key in turn.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Authors with their album count and the position of their first album.
struct Tally {
    int albums = 0;
    int price = 0;
    std::size_t first = 0;
};

using Adjacency = std::unordered_map<std::string, std::vector<std::string>>;

Adjacency adjacency(const std::list<Album>& albums) {
    Adjacency out;
    for (const Album& a : albums) out[a.getTitolo()].push_back(a.getCollegamentoA());
    return out;
}

// Breadth-first search whose result is the size of reached. The source is queued but not inserted,
// so it counts only when a link returns to it.
int bfs(const Adjacency& g, const std::string& source) {
    std::unordered_set<std::string> reached;
    std::queue<std::string> frontier;
    frontier.push(source);
    while (!frontier.empty()) {
        const auto edges = g.find(frontier.front());
        frontier.pop();
        // A target may be a title no album bears; it has been counted already and simply leads
        // nowhere.
        if (edges == g.end()) continue;
        for (const auto& to : edges->second)
            if (reached.insert(to).second) frontier.push(to);
    }
    return static_cast<int>(reached.size());
}

} // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::unordered_map<std::string, Tally> byAuthor;
    std::size_t pos = 0;
    for (const Album& a : content) {
        auto [slot, fresh] = byAuthor.try_emplace(a.getAutore());
        // Set only when the entry is new, so first keeps the author's lowest position while later
        // albums change just the count and price.
        if (fresh) slot->second.first = pos;
        ++slot->second.albums;
        slot->second.price += a.getPrezzo();
        ++pos;
    }
    const auto top = std::max_element(byAuthor.begin(), byAuthor.end(), [](const auto& l, const auto& r) {
        if (l.second.albums != r.second.albums) return l.second.albums < r.second.albums;
        // The test is reversed on purpose: a later first album ranks lower, so max_element returns
        // the earlier author on a tie, independent of hash order.
        return l.second.first > r.second.first;
    });
    return top->second.price;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> p(content.size());
    std::transform(content.begin(), content.end(), p.begin(), [](const Album& a) { return a.getPrezzo(); });
    const auto mid = p.begin() + static_cast<std::ptrdiff_t>(p.size() / 2);
    // Reorders p only, a copy of the prices, so the archive order stays as it was.
    std::nth_element(p.begin(), mid, p.end());
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Adjacency g = adjacency(content);
    return std::accumulate(g.begin(), g.end(), -1,
                           [&g](int best, const auto& node) { return std::max(best, bfs(g, node.first)); });
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // The temporary map lives until the full expression ends, so the reference bfs takes holds for
    // the whole search.
    return bfs(adjacency(content), content.front().getTitolo());
}
