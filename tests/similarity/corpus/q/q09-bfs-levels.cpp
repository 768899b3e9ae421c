/*
 * Works out author, price and link results with a per-author tally, a heap and a breadth-first
 * search. levelsFrom carries the link work: it empties one frontier while filling the next, and
 * records each title the first time a link leads to it. metodo3 runs it for every album and keeps
 * the maximum, while metodo4 runs it once for the front album. All public methods return -1 on an
 * empty content.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <queue>
#include <string>
#include <vector>

// Breadth-first from `source`, level by level; returns how many titles got a distance.
static int levelsFrom(const std::list<Album>& albums, const std::string& source) {
    std::map<std::string, int> distance;
    std::queue<std::string> frontier;
    // The source is queued but given no distance, so it counts only when reached again. With A->B,
    // B->A, B gets 1 and A gets 2, and the result is 2.
    frontier.push(source);
    int level = 0;
    while (!frontier.empty()) {
        ++level;
        std::queue<std::string> nextFrontier;
        while (!frontier.empty()) {
            // Copied because pop destroys the front element while title is still needed for the
            // scan.
            std::string title = frontier.front();
            frontier.pop();
            // Scans the whole list, as several albums may bear the same title and each can
            // contribute a link.
            for (const Album& album : albums) {
                if (album.getTitolo() != title) continue;
                const std::string target = album.getCollegamentoA();
                // The first visit is the shortest route, so later ones must not overwrite it;
                // skipping them also keeps cycles from looping forever.
                if (distance.count(target) == 0) {
                    distance[target] = level;
                    nextFrontier.push(target);
                }
            }
        }
        // frontier is empty here, and an empty nextFrontier ends the outer loop.
        frontier = nextFrontier;
    }
    return static_cast<int>(distance.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> authors;
    // counts[i] belongs to authors[i]; new authors are appended to both at once, in order of first
    // album.
    std::vector<int> counts;
    for (const Album& album : content) {
        auto pos = std::find(authors.begin(), authors.end(), album.getAutore());
        if (pos == authors.end()) {
            authors.push_back(album.getAutore());
            counts.push_back(1);
        } else {
            counts[static_cast<std::size_t>(pos - authors.begin())]++;
        }
    }
    // max_element keeps the first of equal maxima: the earliest author
    auto top = std::max_element(counts.begin(), counts.end());
    const std::string leader = authors[static_cast<std::size_t>(top - counts.begin())];
    int total = 0;
    for (const Album& album : content)
        if (album.getAutore() == leader) total += album.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // a min-heap popped n/2 times leaves the wanted price on top
    std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
    for (const Album& album : content) heap.push(album.getPrezzo());
    // Five prices lose two and leave the third smallest; four also lose two and leave the upper
    // middle. The heap is never emptied, as size / 2 is below size.
    for (std::size_t skip = content.size() / 2; skip > 0; --skip) heap.pop();
    return heap.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int widest = -1;
    // Albums sharing a title repeat the same search, which costs time but cannot change the
    // maximum.
    for (const Album& album : content) widest = std::max(widest, levelsFrom(content, album.getTitolo()));
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return levelsFrom(content, content.front().getTitolo());
}
