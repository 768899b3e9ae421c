/*
 * Answers price and link queries over content, with helper functions that work on an indexed copy
 * of the albums. Each public method first handles the empty list, then copies what it needs. Two
 * helpers count and total the albums of one author, and a third searches the link graph from a
 * title. The asserts state what must hold between the steps, such as a valid index or a count of
 * at least one.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace {

// Also the starting maximum in metodo3, where it lies below any real result.
const int kEmptyArchive = -1;

std::size_t albumsOfAuthor(const std::vector<Album>& albums, const std::string& author) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < albums.size(); ++i) {
        if (albums[i].getAutore() != author) {
            continue;
        }
        ++n;
    }
    assert(n <= albums.size());
    return n;
}

int priceOfAuthor(const std::vector<Album>& albums, const std::string& author) {
    int total = 0;
    for (std::size_t i = 0; i < albums.size(); ++i) {
        if (albums[i].getAutore() == author) {
            total += albums[i].getPrezzo();
        }
    }
    return total;
}

// Breadth-first; a std::list of titles serves as the queue.
int reachableFrom(const std::vector<Album>& albums, const std::string& start) {
    if (albums.empty()) {
        return 0;
    }
    std::set<std::string> visited;
    std::list<std::string> queue;
    queue.push_back(start);
    while (!queue.empty()) {
        // Copied out before pop_front, because the front element is destroyed there while the
        // title is still compared below.
        const std::string current = queue.front();
        queue.pop_front();
        for (std::size_t i = 0; i < albums.size(); ++i) {
            const Album& album = albums[i];
            if (album.getTitolo() == current) {
                const std::string next = album.getCollegamentoA();
                // Marking a title as visited when it is queued, not when it is taken out, keeps it
                // from being queued twice. The start is queued unmarked, so it is counted only if
                // some link points to it.
                if (visited.find(next) == visited.end()) {
                    visited.insert(next);
                    queue.push_back(next);
                }
            }
        }
    }
    // every album adds at most one title
    assert(visited.size() <= albums.size());
    return static_cast<int>(visited.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return kEmptyArchive;
    }
    const std::vector<Album> albums(content.begin(), content.end());
    std::size_t bestCount = 0;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < albums.size(); ++i) {
        const std::size_t count = albumsOfAuthor(albums, albums[i].getAutore());
        // Holds because the album at i matches its own author.
        assert(count >= 1);
        // Equal counts are skipped, so the first author in list order wins a tie. With authors X,
        // Y, Y, X both have 2 and bestIndex stays 0.
        if (count <= bestCount) {
            continue;
        }
        bestCount = count;
        bestIndex = i;
    }
    assert(bestIndex < albums.size());
    return priceOfAuthor(albums, albums[bestIndex].getAutore());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return kEmptyArchive;
    }
    std::vector<int> prices;
    prices.reserve(content.size());
    for (const Album& album : content) {
        prices.push_back(album.getPrezzo());
    }
    std::sort(prices.begin(), prices.end());
    assert(std::is_sorted(prices.begin(), prices.end()));
    // With 4 prices this is index 2, the upper middle one; with 5 it is also 2, the exact middle.
    const std::size_t middle = prices.size() / static_cast<std::size_t>(2);
    assert(middle < prices.size());
    return prices[middle];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return kEmptyArchive;
    }
    const std::vector<Album> albums(content.begin(), content.end());
    int best = kEmptyArchive;
    for (std::size_t i = 0; i < albums.size(); ++i) {
        const int reached = reachableFrom(albums, albums[i].getTitolo());
        // The starting album's own link is always found, even if no album bears that title.
        assert(reached >= 1);
        if (reached <= best) {
            continue;
        }
        best = reached;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return kEmptyArchive;
    }
    const std::vector<Album> albums(content.begin(), content.end());
    const int reached = reachableFrom(albums, albums.front().getTitolo());
    // The upper bound holds because each album carries one link and so adds at most one title.
    assert(reached >= 1 && static_cast<std::size_t>(reached) <= albums.size());
    return reached;
}
