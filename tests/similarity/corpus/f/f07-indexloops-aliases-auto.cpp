/*
 * Gathers author counts, prices and links into maps and heaps, then reads the four results from
 * them. buildLinks turns the album list into a table from title to link targets, and bfs counts
 * what can be reached in that table; metodo3 tries each title, metodo4 only the first album's.
 * Because the maps are ordered by key and not by list position, metodo1 has to record positions
 * separately. Each query gives -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

using Counter = std::map<std::string, int>;
using LinkMap = std::map<std::string, std::vector<std::string>>;
using MinHeap = std::priority_queue<int, std::vector<int>, std::greater<int>>;

// metodo1: one pass fills the counts, and the position where each author first appears
int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    Counter albumsPerAuthor;
    Counter pricePerAuthor;
    Counter firstSeen;
    int position = 0;
    for (const auto& album : content) {
        auto who = album.getAutore();
        // Written only on the first meeting, so later albums do not move the author's position.
        if (firstSeen.count(who) == 0) firstSeen[who] = position;
        albumsPerAuthor[who]++;
        pricePerAuthor[who] += album.getPrezzo();
        position++;
    }

    std::string winner;
    int winnerCount = 0, winnerFirst = 0;
    for (const auto& entry : albumsPerAuthor) {
        auto first = firstSeen[entry.first];
        // The second condition settles ties by list order. For albums by B, A, B, A, the map
        // visits A first with count 2 and position 1, then B replaces it with count 2 and position
        // 0.
        auto better = entry.second > winnerCount || (entry.second == winnerCount && first < winnerFirst);
        if (better) {
            winner = entry.first;
            winnerCount = entry.second;
            winnerFirst = first;
        }
    }
    return pricePerAuthor[winner];
}

// metodo2: a min-heap, popped n/2 times
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    MinHeap heap;
    for (const auto& album : content) heap.push(album.getPrezzo());
    // Taken before the loop because size() shrinks with each pop; at least one price remains, as
    // n/2 is less than n.
    auto skip = heap.size() / 2;
    for (decltype(skip) i = 0; i < skip; i++) heap.pop();
    return heap.top();
}

static LinkMap buildLinks(std::list<Album>& albums) {
    LinkMap out;
    for (const auto& album : albums) out[album.getTitolo()].push_back(album.getCollegamentoA());
    return out;
}

// breadth first from start; start only counts when a link leads back to it
static int bfs(LinkMap& links, const std::string& start) {
    std::set<std::string> reached;
    std::queue<std::string> q;
    q.push(start);
    while (!q.empty()) {
        auto cur = q.front();
        q.pop();
        auto found = links.find(cur);
        // A target that no album has as its title is a dead end, though it has already been
        // counted.
        if (found == links.end()) continue;
        for (auto it = found->second.begin(); it != found->second.end(); ++it) {
            if (reached.find(*it) == reached.end()) {
                reached.insert(*it);
                q.push(*it);
            }
        }
    }
    return reached.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto links = buildLinks(content);
    auto best = 0;
    // Keys are distinct, so albums sharing a title cost one search.
    for (const auto& entry : links) {
        auto n = bfs(links, entry.first);
        if (n > best) best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    auto links = buildLinks(content);
    return bfs(links, content.begin()->getTitolo());
}
