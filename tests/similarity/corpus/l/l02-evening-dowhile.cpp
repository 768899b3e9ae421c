/*
 * Scans the album list directly to find the leading author's total price, the median price and the
 * reach of the links. The inner and outer loops run their body before testing for the end, so the
 * checks for empty content, which return -1, have to come first. One nested scan serves the author
 * query, a vector sorted by exchanges serves the median query. The link queries call
 * countTitlesReachableFromStartingTitle, for each album in turn or for the first one alone.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <stack>
#include <string>
#include <vector>

// Counts the titles that can be reached from startingTitle by following one or more links.
static int countTitlesReachableFromStartingTitle(std::list<Album>& allAlbumsInArchive,
                                                 const std::string& startingTitle) {
    std::set<std::string> alreadyReachedTitles;
    std::stack<std::string> titlesWaitingToBeExpanded;
    titlesWaitingToBeExpanded.push(startingTitle);
    do {
        // top() must be copied before pop(), since pop() removes the element and returns nothing.
        std::string titleBeingExpanded = titlesWaitingToBeExpanded.top();
        titlesWaitingToBeExpanded.pop();
        std::list<Album>::iterator albumPosition = allAlbumsInArchive.begin();
        do {
            if (albumPosition->getTitolo() == titleBeingExpanded) {
                std::string linkedTitle = albumPosition->getCollegamentoA();
                // The set both counts the titles and keeps each from being stacked twice as a
                // target. The start is not put in the set at the outset, so a title linking only
                // to itself gives 1.
                if (alreadyReachedTitles.find(linkedTitle) == alreadyReachedTitles.end()) {
                    alreadyReachedTitles.insert(linkedTitle);
                    titlesWaitingToBeExpanded.push(linkedTitle);
                }
            }
            // Runs for matches and non-matches alike; albums sharing a title thus all contribute
            // their links.
            ++albumPosition;
        } while (albumPosition != allAlbumsInArchive.end());
    } while (!titlesWaitingToBeExpanded.empty());
    return static_cast<int>(alreadyReachedTitles.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    int highestNumberOfAlbumsSoFar = 0;
    int totalPriceOfLeadingAuthor = 0;
    std::list<Album>::iterator outerAlbumPosition = content.begin();
    do {
        std::string authorOfThisAlbum = outerAlbumPosition->getAutore();
        int numberOfAlbumsOfThisAuthor = 0;
        int totalPriceOfThisAuthor = 0;
        std::list<Album>::iterator innerAlbumPosition = content.begin();
        do {
            // Count and price are gathered together, so the winner's total is ready without a
            // further pass. For X 10, Y 5, X 20 the first album gives 2 and 30, and neither later
            // album beats that.
            if (innerAlbumPosition->getAutore() == authorOfThisAlbum) {
                numberOfAlbumsOfThisAuthor = numberOfAlbumsOfThisAuthor + 1;
                totalPriceOfThisAuthor = totalPriceOfThisAuthor + innerAlbumPosition->getPrezzo();
            }
            ++innerAlbumPosition;
        } while (innerAlbumPosition != content.end());
        // Starts from 0, so the first album takes the lead; later ones need more albums, not just
        // as many.
        if (numberOfAlbumsOfThisAuthor > highestNumberOfAlbumsSoFar) {
            highestNumberOfAlbumsSoFar = numberOfAlbumsOfThisAuthor;
            totalPriceOfLeadingAuthor = totalPriceOfThisAuthor;
        }
        ++outerAlbumPosition;
    } while (outerAlbumPosition != content.end());
    return totalPriceOfLeadingAuthor;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> pricesToBeSorted;
    std::list<Album>::iterator albumPosition = content.begin();
    do {
        pricesToBeSorted.push_back(albumPosition->getPrezzo());
        ++albumPosition;
    } while (albumPosition != content.end());

    bool somethingWasSwapped = false;
    do {
        somethingWasSwapped = false;
        // One pass carries the largest unsorted price to its place at the end. The bound position
        // + 1 keeps the right neighbour inside the vector, and with a single price the body does
        // not run.
        for (std::size_t position = 0; position + 1 < pricesToBeSorted.size(); position++) {
            // Strictly greater, so that equal prices are left alone and a pass without swaps can
            // occur, which is what ends the outer loop.
            if (pricesToBeSorted[position] > pricesToBeSorted[position + 1]) {
                int temporaryPrice = pricesToBeSorted[position];
                pricesToBeSorted[position] = pricesToBeSorted[position + 1];
                pricesToBeSorted[position + 1] = temporaryPrice;
                somethingWasSwapped = true;
            }
        }
    } while (somethingWasSwapped);

    // Rounds down: five prices give position 2, four give position 2 as well, the higher of the
    // middle pair.
    std::size_t middlePosition = pricesToBeSorted.size() / 2;
    return pricesToBeSorted[middlePosition];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    int largestReachableCount = -1;
    std::list<Album>::iterator albumPosition = content.begin();
    do {
        int reachableFromThisAlbum =
            countTitlesReachableFromStartingTitle(content, albumPosition->getTitolo());
        // The start value -1 is below any count, so the first album always sets the maximum.
        if (reachableFromThisAlbum > largestReachableCount) {
            largestReachableCount = reachableFromThisAlbum;
        }
        ++albumPosition;
    } while (albumPosition != content.end());
    return largestReachableCount;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    std::string titleOfFirstAlbum = content.front().getTitolo();
    return countTitlesReachableFromStartingTitle(content, titleOfFirstAlbum);
}
