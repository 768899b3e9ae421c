/*
 * Builds lookup groups from content and derives each answer from them. groupByAuthor supplies the
 * sizes and first positions that pick an author, whose prices are then summed in a second pass
 * over the list. groupLinks feeds reachableCount, which metodo3 calls for each distinct title and
 * metodo4 for the first album's title. Nothing is cached, so changes to the list show up in the
 * next call. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// Groups album positions by a key, then the queries read the groups.

static std::map<std::string, std::vector<int>> groupByAuthor(const std::list<Album>& albums) {
    std::map<std::string, std::vector<int>> groups;
    int position = 0;
    for (const Album& album : albums) {
        groups[album.getAutore()].push_back(position);
        ++position;
    }
    return groups;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, std::vector<int>> groups = groupByAuthor(content);
    std::string winner;
    std::size_t bestSize = 0;
    int bestFirst = 0;
    for (const auto& entry : groups) {
        std::size_t size = entry.second.size();
        // A group exists only once a position has been pushed into it, so front() is valid here.
        int first = entry.second.front();
        // Groups come in alphabetical order, not list order. Comparing first positions on equal
        // sizes gives the tie to the author who appears earliest in the list.
        if (size > bestSize || (size == bestSize && first < bestFirst)) {
            bestSize = size;
            bestFirst = first;
            winner = entry.first;
        }
    }
    int total = 0;
    for (const Album& album : content) {
        if (album.getAutore() == winner) {
            total += album.getPrezzo();
        }
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::map<int, std::vector<int>> byPrice;
    int position = 0;
    for (const Album& album : content) {
        byPrice[album.getPrezzo()].push_back(position++);
    }
    // Zero-based position in sorted order; for 4 albums it is 2, the upper of the two middle
    // prices.
    int target = static_cast<int>(content.size()) / 2;
    int seen = 0;
    for (const auto& entry : byPrice) {
        // Equal prices share a key, so the group size stands for that many sorted positions. The
        // last group brings seen to n, which exceeds n / 2, so a non-empty list returns inside the
        // loop.
        seen += static_cast<int>(entry.second.size());
        if (seen > target) {
            return entry.first;
        }
    }
    return -1;
}

static std::map<std::string, std::vector<std::string>> groupLinks(const std::list<Album>& albums) {
    std::map<std::string, std::vector<std::string>> links;
    for (const Album& album : albums) {
        links[album.getTitolo()].push_back(album.getCollegamentoA());
    }
    return links;
}

static int reachableCount(const std::map<std::string, std::vector<std::string>>& links,
                          const std::string& start) {
    std::set<std::string> reached;
    std::vector<std::string> frontier{start};
    while (!frontier.empty()) {
        std::vector<std::string> next;
        for (const std::string& title : frontier) {
            // find is used because links is const and operator[] would have to insert an entry for
            // a title without albums.
            auto group = links.find(title);
            if (group == links.end()) {
                continue;
            }
            for (const std::string& target : group->second) {
                // Only first-time targets go into the next wave. The start is not inserted
                // beforehand, so it counts only if a link returns to it.
                if (reached.insert(target).second) {
                    next.push_back(target);
                }
            }
        }
        frontier = next;
    }
    return static_cast<int>(reached.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, std::vector<std::string>> links = groupLinks(content);
    int best = -1;
    for (const auto& entry : links) {
        best = std::max(best, reachableCount(links, entry.first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    // The temporary map lives until the call has returned, so passing it by const reference is
    // valid.
    return reachableCount(groupLinks(content), content.front().getTitolo());
}
