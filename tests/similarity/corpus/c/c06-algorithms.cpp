/*
 * Computes four results over the album list mostly through standard algorithms with lambdas, and
 * returns -1 for an empty list. metodo1 tallies authors, picks one and sums that author's prices;
 * metodo2 finds the middle price from a histogram. The link queries use adjacency to map each
 * title to its outgoing links and bfsCount to count what a breadth-first walk finds. Several
 * lambdas update captured locals, so they depend on the elements being visited in order.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

// metodo1: how many albums each author has, and where the author first shows up
int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> albumCount;
    std::map<std::string, int> firstIndex;
    int index = 0;
    std::for_each(content.begin(), content.end(), [&](const Album& album) {
        std::string who = album.getAutore();
        if (firstIndex.find(who) == firstIndex.end()) {
            firstIndex[who] = index;
        }
        albumCount[who] += 1;
        index += 1;
    });

    // Orders authors by count and, on a tie, ranks the later first appearance as worse. First
    // positions are distinct, so exactly one author is the maximum. The map itself is in
    // alphabetical order and could not settle ties by list position.
    auto worse = [&firstIndex](const std::pair<const std::string, int>& a,
                               const std::pair<const std::string, int>& b) {
        // Both maps received the same keys, so operator[] finds an existing entry here and inserts
        // nothing during the search.
        return a.second < b.second ||
               (a.second == b.second && firstIndex[a.first] > firstIndex[b.first]);
    };
    const std::string chosen =
        std::max_element(albumCount.begin(), albumCount.end(), worse)->first;

    return std::accumulate(content.begin(), content.end(), 0,
                           [&chosen](int sum, const Album& album) {
                               return album.getAutore() == chosen ? sum + album.getPrezzo() : sum;
                           });
}

// metodo2: a histogram of prices; walking it in increasing price, the price at
// position n/2 is the one where the running count first goes past n/2
int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::map<int, int> histogram;
    std::for_each(content.begin(), content.end(),
                  [&histogram](const Album& album) { histogram[album.getPrezzo()]++; });
    // For prices 10, 20, 20, 30 half is 2; the running count goes 1, then 3, so the search stops
    // at 20, which is also sorted position 2.
    const int half = static_cast<int>(content.size()) / 2;
    int running = 0;
    auto where = std::find_if(histogram.begin(), histogram.end(),
                              [&](const std::pair<const int, int>& bar) {
                                  running += bar.second;
                                  return running > half;
                              });
    return where->first;  // always found: the counts add up to n
}

static std::map<std::string, std::vector<std::string>> adjacency(const std::list<Album>& albums) {
    std::map<std::string, std::vector<std::string>> out;
    std::for_each(albums.begin(), albums.end(), [&out](const Album& album) {
        out[album.getTitolo()].push_back(album.getCollegamentoA());
    });
    return out;
}

static int bfsCount(const std::map<std::string, std::vector<std::string>>& adj,
                    const std::string& from) {
    // from is not inserted, so it counts only if a link leads to it. visited also removes
    // duplicates, since adjacency keeps repeated links.
    std::unordered_set<std::string> visited;
    std::queue<std::string> frontier;
    frontier.push(from);
    while (!frontier.empty()) {
        std::string here = frontier.front();
        frontier.pop();
        auto found = adj.find(here);
        // A title that is only a link target has no entry in adj; it has been counted already and
        // leads no further.
        if (found == adj.end()) {
            continue;
        }
        std::for_each(found->second.begin(), found->second.end(),
                      [&](const std::string& there) {
                          if (visited.insert(there).second) {
                              frontier.push(there);
                          }
                      });
    }
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    auto adj = adjacency(content);
    std::set<std::string> tried;
    // The running value is the best count so far, and the start of 0 is safe because each album's
    // own link makes its walk count at least 1.
    return std::accumulate(content.begin(), content.end(), 0,
                           [&](int maximum, const Album& album) {
                               std::string title = album.getTitolo();
                               // A repeated title passes the maximum on unchanged, as its walk
                               // would give the same count.
                               if (!tried.insert(title).second) {
                                   return maximum;
                               }
                               return std::max(maximum, bfsCount(adj, title));
                           });
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return bfsCount(adjacency(content), content.front().getTitolo());
}
