/*
 * Sums up the archive by author, price and links. Author counts go through a map and prices
 * through an ordered multiset, while the link queries first build a graph from title to the set of
 * linked titles and then walk it with an explicit stack. The graph is rebuilt for each link query,
 * so it reflects the list at that moment. An empty archive gives -1.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using std::map;
using std::set;
using std::string;

namespace {

using LinkGraph = map<string, set<string>>;

LinkGraph buildGraph(const std::list<Album>& albums) {
    LinkGraph graph;
    // Albums with the same title share one node, and their links are merged without duplicates.
    for (const Album& album : albums)
        graph[album.getTitolo()].insert(album.getCollegamentoA());
    return graph;
}

// Titles reached through one or more links. The start goes into the set only
// if a link leads back to it.
set<string> reachedFrom(const LinkGraph& graph, const string& start) {
    set<string> reached;
    std::vector<string> toFollow;
    toFollow.push_back(start);
    while (!toFollow.empty()) {
        // Must be a copy, because pop_back destroys the string that back() refers to.
        const string title = toFollow.back();
        toFollow.pop_back();
        auto node = graph.find(title);
        // A title that is only ever a link target has no node; it stays counted but leads nowhere.
        if (node == graph.end())
            continue;
        for (const string& next : node->second) {
            // Only newly reached titles are stacked, so cycles end. With A to B and B to A, a walk
            // from A reaches both and the set has size 2.
            if (reached.insert(next).second)
                toFollow.push_back(next);
        }
    }
    return reached;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    map<string, int> albumsPerAuthor;
    for (const Album& album : content)
        albumsPerAuthor[album.getAutore()]++;

    int most = 0;
    for (const auto& entry : albumsPerAuthor)
        if (entry.second > most)
            most = entry.second;

    // the first album, in list order, whose author reaches the maximum
    string winner;
    // The map is sorted by name, so a tie has to be settled by going through the list again. With
    // authors Z, A, Z, A both have 2, and Z wins although A comes first in the map.
    for (const Album& album : content) {
        if (albumsPerAuthor[album.getAutore()] == most) {
            winner = album.getAutore();
            break;
        }
    }

    int total = 0;
    for (const Album& album : content)
        if (album.getAutore() == winner)
            total += album.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::multiset<int> prices;
    for (const Album& album : content)
        prices.insert(album.getPrezzo());
    // The multiset keeps equal prices and holds them in ascending order. The offset is below the
    // size, so it does not hit end(): 3, 3, 8, 9 gives offset 2, so 8.
    return *std::next(prices.begin(), prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    LinkGraph graph = buildGraph(content);
    int largest = 0;
    // Going over nodes instead of albums walks a repeated title just once.
    for (const auto& node : graph) {
        int size = static_cast<int>(reachedFrom(graph, node.first).size());
        if (size > largest)
            largest = size;
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    LinkGraph graph = buildGraph(content);
    return static_cast<int>(reachedFrom(graph, content.front().getTitolo()).size());
}
