/*
 * Computes the leading author's total price, the middle price and two link-reach counts using
 * maps, a heap and a queue. For the link queries the list is first indexed by title, so bfs looks
 * up a title's targets without scanning the albums again. The index is rebuilt on each call and
 * holds the links as they stand at that moment. An empty list is answered with -1 before any of
 * these structures is built.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

// metodo1: one pass fills the counts, and the position where each author first appears
int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::map<std::string, int> albumsPerAuthor;
    std::map<std::string, int> pricePerAuthor;
    std::map<std::string, int> firstSeen;
    int position = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        std::string who = it->getAutore();
        // The count test is needed because position 0 is a real value and could not mark an author
        // as new.
        if (firstSeen.count(who) == 0) firstSeen[who] = position;
        albumsPerAuthor[who]++;
        pricePerAuthor[who] += it->getPrezzo();
        position++;
    }

    std::string winner;
    // Counts in the map are at least 1, so the first entry always replaces these zeros and
    // winnerFirst is not compared before it is set.
    int winnerCount = 0, winnerFirst = 0;
    for (std::map<std::string, int>::iterator it = albumsPerAuthor.begin(); it != albumsPerAuthor.end(); ++it) {
        int first = firstSeen[it->first];
        // Map order is alphabetical, so a tie must be settled by first, the lower position
        // winning.
        bool better = it->second > winnerCount || (it->second == winnerCount && first < winnerFirst);
        if (better) {
            winner = it->first;
            winnerCount = it->second;
            winnerFirst = first;
        }
    }
    return pricePerAuthor[winner];
}

// metodo2: a min-heap, popped n/2 times
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) heap.push(it->getPrezzo());
    int skip = heap.size() / 2;
    for (int i = 0; i < skip; i++) heap.pop();
    // Prices 8, 2, 6, 4 pop 2 and 4, leaving 6 on top, the upper of the two middle values.
    return heap.top();
}

typedef std::map<std::string, std::vector<std::string>> LinkMap;

// Albums with the same title pool their links under one key; duplicates stay in the vector and bfs
// filters them.
static LinkMap buildLinks(std::list<Album>& albums) {
    LinkMap out;
    for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it)
        out[it->getTitolo()].push_back(it->getCollegamentoA());
    return out;
}

// breadth first from start; start only counts when a link leads back to it
static int bfs(LinkMap& links, const std::string& start) {
    std::set<std::string> reached;
    std::queue<std::string> q;
    q.push(start);
    while (!q.empty()) {
        std::string cur = q.front();
        q.pop();
        // find, unlike operator[], adds no key for a missing title, so the map metodo3 is
        // iterating does not change.
        LinkMap::iterator found = links.find(cur);
        if (found == links.end()) continue;
        for (size_t i = 0; i < found->second.size(); i++) {
            // The reference points into links, which stays unmodified during the search.
            const std::string& nxt = found->second[i];
            if (reached.find(nxt) == reached.end()) {
                reached.insert(nxt);
                q.push(nxt);
            }
        }
    }
    return reached.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkMap links = buildLinks(content);
    int best = 0;
    for (LinkMap::iterator it = links.begin(); it != links.end(); ++it) {
        // Each run uses its own set, so one start's reach does not affect the next.
        int n = bfs(links, it->first);
        if (n > best) best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    LinkMap links = buildLinks(content);
    return bfs(links, content.begin()->getTitolo());
}
