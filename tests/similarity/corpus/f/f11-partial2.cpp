/*
 * Answers the archive queries with per-author sums, a price histogram and a breadth-first walk
 * over links. The walk rescans the whole list for each title it takes from the queue, so no link
 * index has to be built or kept in step. An empty archive gives -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

// authors with their counts and sums, in the order of their first album
int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::pair<std::string, std::pair<int, int>>> seen;
    for (const Album& album : content) {
        const std::string name = album.getAutore();
        auto entry = std::find_if(seen.begin(), seen.end(),
                                  [&name](const auto& e) { return e.first == name; });
        if (entry == seen.end()) {
            seen.push_back({name, {0, 0}});
            // push_back may move the elements and invalidate entry, so it is set again to the new
            // last element.
            entry = seen.end() - 1;
        }
        entry->second.first += 1;
        entry->second.second += album.getPrezzo();
    }
    auto winner = seen.begin();
    // Only a larger count replaces winner, so a tie stays with the author seen first.
    for (auto e = seen.begin(); e != seen.end(); ++e)
        if (e->second.first > winner->second.first) winner = e;
    return winner->second.second;
}

// prices are whole numbers: count each one, then walk the counts upwards
int ArchivioMusicale::metodo2() {
    if (content.size() == 0) return -1;
    std::map<int, int> occurrences;
    std::list<Album>::iterator album = content.begin();
    while (album != content.end()) {
        occurrences[album->getPrezzo()] += 1;
        ++album;
    }
    int wanted = static_cast<int>(content.size()) / 2;
    std::map<int, int>::iterator slot = occurrences.begin();
    while (slot != occurrences.end()) {
        // wanted is an index into the sorted prices, less the copies already passed.
        if (wanted < slot->second) break;
        wanted = wanted - slot->second;
        ++slot;
    }
    return slot == occurrences.end() ? -1 : slot->first;
}

// breadth first over the list itself
static int spread(const std::list<Album>& albums, const std::string& origin) {
    // origin is not put in hit at the start, so A to B and B to A gives 2 from A, while A to B
    // alone gives 1. A title is queued only on its first insertion, which ends the walk on cycles.
    std::unordered_set<std::string> hit;
    std::deque<std::string> queue{origin};
    while (!queue.empty()) {
        const std::string title = queue.front();
        queue.pop_front();
        for (const Album& album : albums)
            if (album.getTitolo() == title && hit.insert(album.getCollegamentoA()).second)
                queue.push_back(album.getCollegamentoA());
    }
    return static_cast<int>(hit.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::unordered_set<std::string> tried;
    int answer = 0;
    for (const Album& album : content)
        if (tried.insert(album.getTitolo()).second) answer = std::max(answer, spread(content, album.getTitolo()));
    return answer;
}

int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : spread(content, content.front().getTitolo());
}
