#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// Query 1: the author with the most albums (earliest one on a tie), total of their prices.
int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string winner;
    int winnerAlbums = 0;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
        const std::string who = a->getAutore();
        int albums = 0;
        for (std::list<Album>::iterator b = content.begin(); b != content.end(); ++b)
            if (b->getAutore() == who) ++albums;
        if (albums > winnerAlbums) {  // only a strictly larger count takes over
            winner = who;
            winnerAlbums = albums;
        }
    }
    int total = 0;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a)
        if (a->getAutore() == winner) total += a->getPrezzo();
    return total;
}

// Query 2: the albums themselves, copied to a vector and sorted by price.
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<Album> copy(content.begin(), content.end());
    std::stable_sort(copy.begin(), copy.end(),
                     [](const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); });
    return copy[copy.size() / 2].getPrezzo();
}

// Titles reached from `start`, level by level: each level holds the titles
// first reached with one more link than the level before.
static int reachedByLevels(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> reached;
    std::set<std::string> level{start};
    while (!level.empty()) {
        std::set<std::string> next;
        for (const Album& al : albums) {
            if (level.count(al.getTitolo()) && !reached.count(al.getCollegamentoA())) {
                next.insert(al.getCollegamentoA());
            }
        }
        reached.insert(next.begin(), next.end());
        level = next;
    }
    return static_cast<int>(reached.size());
}

// Query 3: best over the titles of all albums.
int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int best = 0;
    for (const Album& al : content) best = std::max(best, reachedByLevels(content, al.getTitolo()));
    return best;
}

// Query 4: from the first album's title.
int ArchivioMusicale::metodo4() {
    return content.empty() ? -1 : reachedByLevels(content, content.front().getTitolo());
}
