/*
 * Computes author, price and link results using list-backed queues and parallel lists. Link
 * searches are split in two: levelsFrom owns the distance map and the frontiers, and expandLevel
 * consumes one frontier to fill the next. The map is shared by all levels, which stops a title
 * from being queued twice by links. metodo3 and metodo4 differ only in which titles they start
 * from, and each public method returns -1 when content is empty.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <list>
#include <map>
#include <queue>
#include <string>
#include <vector>

using Frontier = std::queue<std::string, std::list<std::string>>;

// expands one level; the titles first met go into `next` with distance `level`
static void expandLevel(const std::list<Album>& albums, Frontier& current, Frontier& next,
                        std::map<std::string, int>& distance, int level) {
    // Drains current completely, so the caller can replace it with next afterwards.
    while (!current.empty()) {
        std::string title = current.front();
        current.pop();
        for (const Album& album : albums) {
            if (album.getTitolo() == title) {
                const std::string target = album.getCollegamentoA();
                // Already has a distance from this or an earlier level, which is no longer than
                // the one offered now. Skipping it keeps distances minimal and makes cycles end.
                if (distance.count(target) != 0) continue;
                distance[target] = level;
                next.push(target);
            }
        }
    }
}

// titles reachable from `source`, level after level
static int levelsFrom(const std::list<Album>& albums, const std::string& source) {
    std::map<std::string, int> distance;
    Frontier frontier;
    // Not entered in distance, so source counts only if a link comes back to it. An album linking
    // to its own title gives 1.
    frontier.push(source);
    // Level 1 covers the direct links of source. Every further level needs a newly found title, so
    // the loop ends once none turn up.
    for (int level = 1; !frontier.empty(); ++level) {
        Frontier nextFrontier;
        expandLevel(albums, frontier, nextFrontier, distance, level);
        frontier = nextFrontier;
    }
    return static_cast<int>(distance.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::list<std::string> authors;
    // Matches authors by position: the k-th count belongs to the k-th author, so both lists grow
    // together.
    std::list<int> counts;
    for (const Album& album : content) {
        auto pos = std::find(authors.begin(), authors.end(), album.getAutore());
        if (pos != authors.end()) {
            auto c = counts.begin();
            // List iterators cannot jump, so the author's offset is measured and then walked in
            // counts.
            std::advance(c, std::distance(authors.begin(), pos));
            ++*c;
        } else {
            authors.push_back(album.getAutore());
            counts.push_back(1);
        }
    }
    // first of the equal maxima, so the earliest author
    auto top = std::max_element(counts.begin(), counts.end());
    auto who = authors.begin();
    // The same translation in reverse, from the offset of the highest count to the author's name.
    std::advance(who, std::distance(counts.begin(), top));
    const std::string leader = *who;
    int total = 0;
    for (const Album& album : content)
        if (album.getAutore() == leader) total += album.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
    for (const Album& album : content) heap.push(album.getPrezzo());
    // Removes the size / 2 smallest prices: of 2, 4, 9 only 2 goes and 4 is returned.
    for (std::size_t skip = content.size() / 2; skip > 0; --skip) heap.pop();
    return heap.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int widest = -1;
    // Each album's title is searched from scratch with its own distance map, so the searches do
    // not influence each other.
    for (const Album& album : content) widest = std::max(widest, levelsFrom(content, album.getTitolo()));
    return widest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return levelsFrom(content, content.front().getTitolo());
}
