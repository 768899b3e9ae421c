/*
 * Derives every answer from repeated passes over the albums, with sets holding titles and a
 * multiset holding prices. The author query recounts for each album, and the link queries expand a
 * set of reached titles until it stops growing. Queries on an empty list return -1.
 */
#include "ArchivioMusicale.h"

#include <cstddef>
#include <set>
#include <string>

// Helpers are pure functions of the album list; none of them modifies it.
namespace {

using Albums = std::list<Album>;
using Titles = std::set<std::string>;

int albumsBy(const Albums& albums, const std::string& author) {
    int count = 0;
    for (const Album& a : albums) {
        if (a.getAutore() == author) {
            ++count;
        }
    }
    return count;
}

int priceOfAlbumsBy(const Albums& albums, const std::string& author) {
    int sum = 0;
    for (const Album& a : albums) {
        if (a.getAutore() == author) {
            sum += a.getPrezzo();
        }
    }
    return sum;
}

// One step: every title linked from some title of `from`.
Titles successorsOf(const Albums& albums, const Titles& from) {
    Titles next;
    for (const Album& album : albums) {
        if (from.count(album.getTitolo()) != 0) {
            next.insert(album.getCollegamentoA());
        }
    }
    return next;
}

// The reachable set is the least fixed point of R = succ({start}) | succ(R).
int reachableFrom(const Albums& albums, const std::string& start) {
    // The start is left out of the set unless something links back to it. A single album linking X
    // to Y gives 1 from X, because Y counts even when no album has that title.
    Titles reached = successorsOf(albums, Titles{start});
    std::size_t previousSize = 0;
    // Titles are only ever added, so an unchanged size means an unchanged set. The number of link
    // targets is finite, so the loop ends even with cycles.
    while (reached.size() != previousSize) {
        previousSize = reached.size();
        const Titles step = successorsOf(albums, reached);
        reached.insert(step.begin(), step.end());
    }
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::string leader;
    int leaderCount = 0;
    for (const Album& album : content) {
        const std::string author = album.getAutore();
        const int count = albumsBy(content, author);
        // Only a strictly larger count takes over, so with counts 2 and 2 the author who appears
        // first in the list stays leader.
        if (count > leaderCount) {
            leaderCount = count;
            leader = author;
        }
    }
    return priceOfAlbumsBy(content, leader);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::multiset<int> prices;
    for (const Album& album : content) {
        prices.insert(album.getPrezzo());
    }
    auto middle = prices.begin();
    // Advances half the size, rounded down: prices 4, 4, 6, 9 take 2 steps and stop at 6, the
    // upper middle.
    for (std::size_t i = 0; i < prices.size() / 2; ++i) {
        ++middle;
    }
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    // Albums sharing a title have the same reachable set, so each title is tried once.
    Titles distinctTitles;
    for (const Album& album : content) {
        distinctTitles.insert(album.getTitolo());
    }
    int best = 0;
    for (const std::string& title : distinctTitles) {
        const int size = reachableFrom(content, title);
        if (size > best) {
            best = size;
        }
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return reachableFrom(content, content.front().getTitolo());
}
