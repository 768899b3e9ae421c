/*
 * Derives four numbers from the album list: the cost of the leading author's albums, the middle
 * price, and the reach of links at best and from the first album. For the link queries the list
 * becomes a map from title to linked titles, which a recursive function then explores while
 * filling a set of reached titles. The other two read content directly. Queries share nothing but
 * content, which they leave unchanged, and return -1 if it is empty.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>

using std::map;
using std::set;
using std::string;

namespace {

using LinkGraph = map<string, set<string>>;

LinkGraph buildGraph(const std::list<Album>& albums) {
    LinkGraph graph;
    // operator[] creates the node on a title's first album; later albums with that title add their
    // links to the same set.
    for (auto it = albums.begin(); it != albums.end(); ++it)
        graph[it->getTitolo()].insert(it->getCollegamentoA());
    return graph;
}

// Titles reached through one or more links. The start goes into the set only
// if a link leads back to it.
set<string> reachedFrom(const LinkGraph& graph, const string& start) {
    set<string> reached;
    // A lambda cannot call itself by name through auto, so it is held in a std::function, captured
    // by reference together with reached and graph.
    std::function<void(const string&)> follow = [&](const string& title) {
        auto node = graph.find(title);
        if (node == graph.end())
            return;
        for (auto next = node->second.begin(); next != node->second.end(); ++next) {
            // Inserting before the call is what stops the recursion on a cycle: with A to B and B
            // to A, follow(A) adds B, follow(B) adds A, and the second visit to A finds B present
            // and returns.
            if (reached.insert(*next).second)
                follow(*next);
        }
    };
    follow(start);
    return reached;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    // A missing author starts at 0, so the increment below also handles its first album.
    map<string, int> albumsPerAuthor;
    for (auto it = content.begin(); it != content.end(); ++it)
        albumsPerAuthor[it->getAutore()]++;

    int most = 0;
    for (auto entry = albumsPerAuthor.begin(); entry != albumsPerAuthor.end(); ++entry)
        if (entry->second > most)
            most = entry->second;

    // the first album, in list order, whose author reaches the maximum
    string winner;
    // List order decides between authors with equal counts; the map would give alphabetical order
    // instead. Some author has the maximum, so the loop ends with winner set.
    for (auto it = content.begin(); it != content.end(); ++it) {
        if (albumsPerAuthor[it->getAutore()] == most) {
            winner = it->getAutore();
            break;
        }
    }

    int total = 0;
    for (auto it = content.begin(); it != content.end(); ++it)
        if (it->getAutore() == winner)
            total += it->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::multiset<int> prices;
    for (auto it = content.begin(); it != content.end(); ++it)
        prices.insert(it->getPrezzo());
    // Multiset iterators have no random access, so next steps forward one by one. For 1, 4, 6, 7
    // it takes 2 steps and returns 6.
    return *std::next(prices.begin(), prices.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    LinkGraph graph = buildGraph(content);
    int largest = 0;
    // Keys are the titles that albums carry. Titles that appear only as links are not tried, and
    // as they have no outgoing links they could not raise the maximum.
    for (auto node = graph.begin(); node != graph.end(); ++node) {
        int size = static_cast<int>(reachedFrom(graph, node->first).size());
        if (size > largest)
            largest = size;
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    LinkGraph graph = buildGraph(content);
    // The first album's title is a key of the graph, so its own link is followed and the result is
    // at least 1.
    return static_cast<int>(reachedFrom(graph, content.front().getTitolo()).size());
}
