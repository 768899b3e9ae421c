/*
 * Answers four album queries on a deque copied from the list, returning -1 when the copy is empty.
 * Small helpers count an author's albums, total their prices and measure how many titles can be
 * reached from a given one; the queries scan the copy by index and call them. There is no title
 * index, so each expansion of a title rescans all the albums.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <numeric>
#include <string>
#include <unordered_set>

namespace {

// The copy gives access by index, which std::list does not offer. It is taken anew in each query,
// so changes to the list between calls are picked up.
std::deque<Album> snapshotOfAlbums(const std::list<Album>& albumList) {
    return std::deque<Album>(albumList.begin(), albumList.end());
}

std::size_t numberOfAlbumsByAuthor(const std::deque<Album>& albums, const std::string& authorName) {
    return static_cast<std::size_t>(std::count_if(albums.begin(), albums.end(), [&authorName](const Album& candidate) {
        return candidate.getAutore() == authorName;
    }));
}

int sumOfPricesByAuthor(const std::deque<Album>& albums, const std::string& authorName) {
    // The int literal 0 fixes the type of the running total; albums by other authors pass it on
    // unchanged.
    return std::accumulate(albums.begin(), albums.end(), 0, [&authorName](int accumulated, const Album& candidate) {
        return candidate.getAutore() == authorName ? accumulated + candidate.getPrezzo() : accumulated;
    });
}

// Depth-first walk over titles. The starting title is queued but not recorded, so it adds to the
// result only when some reached album links back to it.
int sizeOfReachableTitleSet(const std::deque<Album>& albums, const std::string& startingTitle) {
    std::deque<std::string> titlesAwaitingExpansion;
    std::unordered_set<std::string> reachedTitles;
    titlesAwaitingExpansion.push_back(startingTitle);
    while (!titlesAwaitingExpansion.empty()) {
        // Taken by value, since pop_back on the next line destroys the stored string.
        const std::string titleToExpand = titlesAwaitingExpansion.back();
        titlesAwaitingExpansion.pop_back();
        std::for_each(albums.begin(), albums.end(), [&](const Album& candidateAlbum) {
            if (candidateAlbum.getTitolo() == titleToExpand) {
                const std::string linkedTitle = candidateAlbum.getCollegamentoA();
                // Only a title not seen before is queued, so each is expanded at most once after
                // the start, and loops of links come to an end.
                if (reachedTitles.count(linkedTitle) == 0) {
                    reachedTitles.insert(linkedTitle);
                    titlesAwaitingExpansion.push_back(linkedTitle);
                }
            }
        });
    }
    // Every recorded title is the link of some album, so the set can hold no more titles than
    // there are albums.
    if (reachedTitles.size() > albums.size()) {
        return static_cast<int>(albums.size());
    }
    return static_cast<int>(reachedTitles.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    const std::deque<Album> albums = snapshotOfAlbums(content);
    if (!albums.empty()) {
        std::size_t highestAlbumCount = 0;
        std::string authorWithMostAlbums;
        for (std::size_t index = 0; index < albums.size(); ++index) {
            const std::string currentAuthor = albums[index].getAutore();
            const std::size_t currentCount = numberOfAlbumsByAuthor(albums, currentAuthor);
            // Strictly greater, so on a tie the author who appears first in the list stays chosen.
            if (currentCount > highestAlbumCount) {
                authorWithMostAlbums = currentAuthor;
                highestAlbumCount = currentCount;
            }
        }
        if (highestAlbumCount == 0) {
            return -1;
        }
        return sumOfPricesByAuthor(albums, authorWithMostAlbums);
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    const std::deque<Album> albums = snapshotOfAlbums(content);
    if (!albums.empty()) {
        std::deque<bool> alreadyPlaced(albums.size(), false);
        const std::size_t requestedPosition = albums.size() / 2;
        int priceAtPosition = -1;
        // Each round places the cheapest album left, so round k ends with the price at sorted
        // position k. For 30, 10, 20 the position is 1 and the rounds give 10, then 20.
        for (std::size_t placed = 0; placed <= requestedPosition; ++placed) {
            // albums.size() is no valid index and stands for no candidate yet; the test below
            // checks it first, before it could be used as a subscript.
            std::size_t cheapestIndex = albums.size();
            for (std::size_t index = 0; index < albums.size(); ++index) {
                if (!alreadyPlaced[index]) {
                    if (cheapestIndex == albums.size() ||
                        albums[index].getPrezzo() < albums[cheapestIndex].getPrezzo()) {
                        cheapestIndex = index;
                    }
                }
            }
            if (cheapestIndex == albums.size()) {
                break;
            }
            priceAtPosition = albums[cheapestIndex].getPrezzo();
            alreadyPlaced[cheapestIndex] = true;
        }
        return priceAtPosition;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    const std::deque<Album> albums = snapshotOfAlbums(content);
    if (!albums.empty()) {
        const std::string titleOfFirstAlbum = albums.front().getTitolo();
        return sizeOfReachableTitleSet(albums, titleOfFirstAlbum);
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    const std::deque<Album> albums = snapshotOfAlbums(content);
    if (!albums.empty()) {
        int largestReachableCount = -1;
        for (std::size_t index = 0; index < albums.size(); ++index) {
            // The walk is repeated from scratch for each album, including those that share a
            // title.
            const int reachableCount = sizeOfReachableTitleSet(albums, albums[index].getTitolo());
            if (reachableCount > largestReachableCount) {
                largestReachableCount = reachableCount;
            }
        }
        return largestReachableCount;
    }
    return -1;
}
