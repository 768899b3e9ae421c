/*
 * Answers the price and link questions about the albums with plain loops and vectors. The methods
 * first return -1 for an empty list, and everything after that depends on it, because the do-while
 * loops read an album before they test for the end. Both link methods go through one walk that
 * keeps a list of titles to visit and a list of titles reached. The price methods either count
 * authors with nested loops or copy the prices and sort them.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// Tells whether the given title is already written in the list of titles.
bool titleIsAlreadyInTheList(const std::vector<std::string>& listOfTitles, const std::string& titleToLookFor) {
    bool titleWasFound = false;
    unsigned int positionInTheList = 0;
    while (positionInTheList < listOfTitles.size() && !titleWasFound) {
        if (listOfTitles[positionInTheList] == titleToLookFor) {
            titleWasFound = true;
        }
        positionInTheList++;
    }
    return titleWasFound;
}

// Counts how many different titles can be reached from the starting title by following the links.
int countTitlesReachableFromStartingTitle(std::list<Album>& allAlbums, const std::string& startingTitle) {
    // The starting title goes only into the list to visit. It is counted as reached only if some
    // link points to it, so an album that links to itself gives 1.
    std::vector<std::string> titlesStillToVisit;
    std::vector<std::string> titlesAlreadyReached;
    titlesStillToVisit.push_back(startingTitle);
    do {
        std::string titleBeingVisited = titlesStillToVisit.back();
        titlesStillToVisit.pop_back();
        // `allAlbums` must hold at least one album, since the first one is read before the end is
        // tested.
        std::list<Album>::iterator currentAlbum = allAlbums.begin();
        do {
            if (currentAlbum->getTitolo() == titleBeingVisited) {
                std::string linkedTitle = currentAlbum->getCollegamentoA();
                // Both lists grow together. A title already reached is not visited again, which
                // makes the walk end even when links form a circle.
                if (!titleIsAlreadyInTheList(titlesAlreadyReached, linkedTitle)) {
                    titlesAlreadyReached.push_back(linkedTitle);
                    titlesStillToVisit.push_back(linkedTitle);
                }
            }
            currentAlbum++;
        } while (currentAlbum != allAlbums.end());
    } while (!titlesStillToVisit.empty());
    return (int)titlesAlreadyReached.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::string authorWithMostAlbums = "";
    int numberOfAlbumsOfThatAuthor = -1;
    std::list<Album>::iterator outerAlbum = content.begin();
    do {
        int numberOfAlbumsOfThisAuthor = 0;
        std::list<Album>::iterator innerAlbum = content.begin();
        do {
            if (innerAlbum->getAutore() == outerAlbum->getAutore()) {
                numberOfAlbumsOfThisAuthor = numberOfAlbumsOfThisAuthor + 1;
            }
            innerAlbum++;
        } while (innerAlbum != content.end());
        // Each count is at least 1, so the first album always replaces the -1. A later author with
        // the same count does not win, and the tie stays with the author met first.
        if (numberOfAlbumsOfThisAuthor > numberOfAlbumsOfThatAuthor) {
            numberOfAlbumsOfThatAuthor = numberOfAlbumsOfThisAuthor;
            authorWithMostAlbums = outerAlbum->getAutore();
        }
        outerAlbum++;
    } while (outerAlbum != content.end());

    int totalPriceOfTheAuthor = 0;
    std::list<Album>::iterator albumToAdd = content.begin();
    do {
        if (albumToAdd->getAutore() == authorWithMostAlbums) {
            totalPriceOfTheAuthor = totalPriceOfTheAuthor + albumToAdd->getPrezzo();
        }
        albumToAdd++;
    } while (albumToAdd != content.end());
    return totalPriceOfTheAuthor;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> allThePrices;
    std::list<Album>::iterator albumToRead = content.begin();
    do {
        allThePrices.push_back(albumToRead->getPrezzo());
        albumToRead++;
    } while (albumToRead != content.end());

    // bubble sort: stop as soon as one pass makes no swap
    bool somethingWasSwapped = true;
    // The list is not empty here, so the subtraction cannot wrap around. With one price it gives 0
    // and the sorting loop is skipped.
    unsigned int lastPositionToCheck = allThePrices.size() - 1;
    while (somethingWasSwapped && lastPositionToCheck > 0) {
        somethingWasSwapped = false;
        for (unsigned int position = 0; position < lastPositionToCheck; position++) {
            if (allThePrices[position] > allThePrices[position + 1]) {
                int temporaryPrice = allThePrices[position];
                allThePrices[position] = allThePrices[position + 1];
                allThePrices[position + 1] = temporaryPrice;
                somethingWasSwapped = true;
            }
        }
        // Each pass carries the largest remaining price to the end, so the next pass can stop one
        // place earlier. For 7, 3, 5 the first pass gives 3, 5, 7 and the second makes no swap.
        lastPositionToCheck = lastPositionToCheck - 1;
    }
    // With an even number of prices this takes the higher of the two middle ones: for 2 and 4 it
    // is index 1, so 4.
    return allThePrices[allThePrices.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    int largestCountSoFar = -1;
    std::list<Album>::iterator startingAlbum = content.begin();
    do {
        // A title that occurs twice is walked twice, with the same count, so the maximum does not
        // change.
        int countFromThisAlbum = countTitlesReachableFromStartingTitle(content, startingAlbum->getTitolo());
        if (countFromThisAlbum > largestCountSoFar) {
            largestCountSoFar = countFromThisAlbum;
        }
        startingAlbum++;
    } while (startingAlbum != content.end());
    return largestCountSoFar;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    std::string titleOfTheFirstAlbum = content.front().getTitolo();
    return countTitlesReachableFromStartingTitle(content, titleOfTheFirstAlbum);
}
