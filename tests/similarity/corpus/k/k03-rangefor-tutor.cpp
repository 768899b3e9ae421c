/*
 * Finds what was spent on the most frequent author, the upper median price, and the number of
 * titles reachable through links. The reach methods hand the list and a starting title to
 * countReachable, one trying each album as a start and the other just the first. An empty list
 * gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::string leader;
    int leaderAlbums = -1;
    for (const Album& a : content) {
        int mine = 0;
        for (const Album& b : content) {
            if (b.getAutore() == a.getAutore()) {
                ++mine;
            }
        }
        // Strict comparison: with two authors at 2 albums each, the one listed first remains
        // leader.
        if (mine > leaderAlbums) {
            leaderAlbums = mine;
            leader = a.getAutore();
        }
    }
    int sum = 0;
    for (const Album& a : content) {
        if (a.getAutore() == leader) {
            sum += a.getPrezzo();
        }
    }
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> prices;
    for (const Album& a : content) {
        prices.push_back(a.getPrezzo());
    }
    std::sort(prices.begin(), prices.end());
    // Prices 12, 7, 9, 15 sort to 7, 9, 12, 15, and index 2 gives 12.
    return prices[prices.size() / 2];
}

// Breadth-first: the vector is the queue, `next` is where we read from.
static int countReachable(const std::list<Album>& albums, const std::string& from) {
    std::vector<std::string> seen;
    std::vector<std::string> queue{from};
    std::size_t next = 0;
    while (next < queue.size()) {
        // A copy is needed, since pushing to queue may move its strings while title is still in
        // use.
        const std::string title = queue[next];
        ++next;
        for (const Album& a : albums) {
            if (a.getTitolo() != title) {
                continue;
            }
            const std::string target = a.getCollegamentoA();
            if (std::find(seen.begin(), seen.end(), target) == seen.end()) {
                // Both lists grow together, so a title is expanded once at most after being found.
                // The start is not in seen, so a link back to it adds it to the count.
                seen.push_back(target);
                queue.push_back(target);
            }
        }
    }
    return static_cast<int>(seen.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    int most = -1;
    for (const Album& a : content) {
        most = std::max(most, countReachable(content, a.getTitolo()));
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return countReachable(content, content.front().getTitolo());
}
