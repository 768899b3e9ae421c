/*
 * Computes the author, price and link figures from a vector copy of the album list. The helpers
 * take that copy and skip unsuitable albums early with continue, while the four queries deal with
 * the empty case and return -1 before calling them. Reach is found by rescanning the albums for
 * each pending title, and the middle price by repeated selection of a minimum.
 */
#include "ArchivioMusicale.h"

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Queries need positions as well as values, for the placed flags and the cheapest index, so the
// list is copied into a vector first.
std::vector<Album> snapshotOfAlbums(const std::list<Album>& albumList) {
    return std::vector<Album>(albumList.begin(), albumList.end());
}

std::size_t numberOfAlbumsByAuthor(const std::vector<Album>& albums, const std::string& authorName) {
    std::size_t matchingAlbums = 0;
    for (std::size_t index = 0; index < albums.size(); ++index) {
        if (albums[index].getAutore() != authorName) {
            continue;
        }
        ++matchingAlbums;
    }
    return matchingAlbums;
}

int sumOfPricesByAuthor(const std::vector<Album>& albums, const std::string& authorName) {
    int accumulatedPrice = 0;
    for (std::size_t index = 0; index < albums.size(); ++index) {
        const Album& candidateAlbum = albums[index];
        if (candidateAlbum.getAutore() != authorName) {
            continue;
        }
        accumulatedPrice += candidateAlbum.getPrezzo();
    }
    return accumulatedPrice;
}

// Counts distinct titles reached by following at least one link. A title that no album carries
// still counts when linked to, but leads no further: A->B with no album B gives 1.
int sizeOfReachableTitleSet(const std::vector<Album>& albums, const std::string& startingTitle) {
    std::unordered_set<std::string> reachedTitles;
    std::vector<std::string> titlesAwaitingExpansion;
    titlesAwaitingExpansion.push_back(startingTitle);
    while (!titlesAwaitingExpansion.empty()) {
        const std::string titleToExpand = titlesAwaitingExpansion.back();
        // pop_back comes before the scan because the scan pushes new titles; popping afterwards
        // would remove one of those instead.
        titlesAwaitingExpansion.pop_back();
        for (std::size_t index = 0; index < albums.size(); ++index) {
            const Album& candidateAlbum = albums[index];
            if (candidateAlbum.getTitolo() != titleToExpand) {
                continue;
            }
            const std::string linkedTitle = candidateAlbum.getCollegamentoA();
            // insert reports whether the title was new, so the check and the recording are one
            // step and no title is queued twice by links.
            const bool wasNewlyReached = reachedTitles.insert(linkedTitle).second;
            if (!wasNewlyReached) {
                continue;
            }
            titlesAwaitingExpansion.push_back(linkedTitle);
        }
    }
    return static_cast<int>(reachedTitles.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    const std::vector<Album> albums = snapshotOfAlbums(content);
    if (albums.empty()) {
        return -1;
    }
    std::string authorWithMostAlbums;
    std::size_t highestAlbumCount = 0;
    for (std::size_t index = 0; index < albums.size(); ++index) {
        const std::string currentAuthor = albums[index].getAutore();
        const std::size_t currentCount = numberOfAlbumsByAuthor(albums, currentAuthor);
        // Equal counts are skipped too, which leaves a tie with the author met first. As each
        // album counts for its own author, the first one always beats the initial 0.
        if (currentCount <= highestAlbumCount) {
            continue;
        }
        highestAlbumCount = currentCount;
        authorWithMostAlbums = currentAuthor;
    }
    return sumOfPricesByAuthor(albums, authorWithMostAlbums);
}

int ArchivioMusicale::metodo2() {
    const std::vector<Album> albums = snapshotOfAlbums(content);
    if (albums.empty()) {
        return -1;
    }
    // Integer division picks the upper middle for an even size: four albums give position 2, the
    // third cheapest.
    const std::size_t requestedPosition = albums.size() / 2;
    std::vector<bool> alreadyPlaced(albums.size(), false);
    int priceAtPosition = -1;
    // selection by repeated minimum: place the cheapest remaining album until the requested position
    for (std::size_t placed = 0; placed <= requestedPosition; ++placed) {
        // The size serves as a mark for nothing chosen yet. It is always replaced, because no more
        // than n/2 albums are placed when a round begins, so at least one is still free.
        std::size_t cheapestIndex = albums.size();
        for (std::size_t index = 0; index < albums.size(); ++index) {
            if (alreadyPlaced[index]) {
                continue;
            }
            if (cheapestIndex == albums.size() || albums[index].getPrezzo() < albums[cheapestIndex].getPrezzo()) {
                cheapestIndex = index;
            }
        }
        // Without this flag the next round would choose the same album again; flags go by index,
        // so albums with equal prices are each placed once.
        alreadyPlaced[cheapestIndex] = true;
        priceAtPosition = albums[cheapestIndex].getPrezzo();
    }
    return priceAtPosition;
}

int ArchivioMusicale::metodo3() {
    const std::vector<Album> albums = snapshotOfAlbums(content);
    if (albums.empty()) {
        return -1;
    }
    int largestReachableCount = -1;
    // Since the maximum starts at -1 and a reach is at least 1 for any album's own title, the
    // first album always replaces it.
    for (std::size_t index = 0; index < albums.size(); ++index) {
        const int reachableCount = sizeOfReachableTitleSet(albums, albums[index].getTitolo());
        if (reachableCount <= largestReachableCount) {
            continue;
        }
        largestReachableCount = reachableCount;
    }
    return largestReachableCount;
}

int ArchivioMusicale::metodo4() {
    const std::vector<Album> albums = snapshotOfAlbums(content);
    if (albums.empty()) {
        return -1;
    }
    // List order decides the start here: the copy keeps it, so front is the first album of
    // content.
    const std::string titleOfFirstAlbum = albums.front().getTitolo();
    return sizeOfReachableTitleSet(albums, titleOfFirstAlbum);
}
