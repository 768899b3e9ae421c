/*
 * Queries the album list in place, without copying the albums. Loops are do-while throughout, so
 * the list must not be empty when a helper is called; each query checks this first and otherwise
 * returns -1. The author query gets count and total together from countAndTotalForAuthor, and the
 * median query bubble sorts a deque of prices. The two link queries share
 * numberOfTitlesReachedFrom, which pairs a set of reached titles with a stack of titles to expand.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

// Counts the titles that can be reached from the title given by following one or more links.
static int numberOfTitlesReachedFrom(std::list<Album>& everyAlbum, const std::string& originTitle) {
    std::set<std::string> titlesAlreadyReached;
    std::vector<std::string> titlesStillToExpand;
    titlesStillToExpand.push_back(originTitle);
    do {
        // Copied out before pop_back, which destroys the element.
        std::string titleNowExpanded = titlesStillToExpand.back();
        titlesStillToExpand.pop_back();
        std::list<Album>::iterator currentAlbum = everyAlbum.begin();
        do {
            // In a do-while, continue jumps to the end-of-list test, so the iterator has to be
            // advanced first.
            if (currentAlbum->getTitolo() != titleNowExpanded) {
                ++currentAlbum;
                continue;
            }
            std::string titleLinkedTo = currentAlbum->getCollegamentoA();
            if (titlesAlreadyReached.find(titleLinkedTo) != titlesAlreadyReached.end()) {
            } else {
                // A title is stacked only when it is new to the set, which ends the walk on
                // circular links. With A->B and B->A, from A, the set ends as A and B and the
                // count is 2.
                titlesAlreadyReached.insert(titleLinkedTo);
                titlesStillToExpand.push_back(titleLinkedTo);
            }
            ++currentAlbum;
        } while (currentAlbum != everyAlbum.end());
    } while (!titlesStillToExpand.empty());
    return static_cast<int>(titlesAlreadyReached.size());
}

// Counts the albums of one author and adds up their prices in the same pass.
static void countAndTotalForAuthor(std::list<Album>& everyAlbum, const std::string& authorName,
                                   int& albumsOfAuthor, int& priceTotalOfAuthor) {
    // Reset here, so whatever the caller's variables held does not enter the sums.
    albumsOfAuthor = 0;
    priceTotalOfAuthor = 0;
    std::list<Album>::iterator innerAlbum = everyAlbum.begin();
    do {
        if (innerAlbum->getAutore() == authorName) {
            albumsOfAuthor = albumsOfAuthor + 1;
            priceTotalOfAuthor = priceTotalOfAuthor + innerAlbum->getPrezzo();
        }
        ++innerAlbum;
    } while (innerAlbum != everyAlbum.end());
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        int mostAlbumsSeen = 0;
        int totalOfTheLeader = 0;
        std::list<Album>::iterator outerAlbum = content.begin();
        do {
            int albumsOfAuthor = 0;
            int priceTotalOfAuthor = 0;
            countAndTotalForAuthor(content, outerAlbum->getAutore(), albumsOfAuthor,
                                   priceTotalOfAuthor);
            // Only a strictly higher count takes over, so on a tie the total belongs to the author
            // listed first. Meeting the leader again yields the same count and has no effect.
            if (albumsOfAuthor > mostAlbumsSeen) {
                mostAlbumsSeen = albumsOfAuthor;
                totalOfTheLeader = priceTotalOfAuthor;
            }
            ++outerAlbum;
        } while (outerAlbum != content.end());
        return totalOfTheLeader;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::deque<int> allPrices;
        std::list<Album>::iterator currentAlbum = content.begin();
        do {
            allPrices.push_back(currentAlbum->getPrezzo());
            ++currentAlbum;
        } while (currentAlbum != content.end());

        bool anExchangeHappened = false;
        do {
            anExchangeHappened = false;
            // Written as slot + 1 < size because size() - 1 would wrap round on an empty deque.
            for (std::size_t slot = 0; slot + 1 < allPrices.size(); slot++) {
                // Equal neighbours must not be exchanged, or the flag would be set in every pass
                // and the loop would not end. 30, 10, 20 becomes 10, 20, 30 in the first pass, and
                // the second finds nothing to do.
                if (!(allPrices[slot] <= allPrices[slot + 1])) {
                    int keptPrice = allPrices[slot];
                    allPrices[slot] = allPrices[slot + 1];
                    allPrices[slot + 1] = keptPrice;
                    anExchangeHappened = true;
                }
            }
        } while (anExchangeHappened);

        // Slot 1 of three prices, slot 2 of four.
        return allPrices[allPrices.size() / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        int biggestCount = -1;
        std::list<Album>::iterator currentAlbum = content.begin();
        do {
            // Albums with the same title give the same count, so repeats do not alter the maximum.
            int countHere = numberOfTitlesReachedFrom(content, currentAlbum->getTitolo());
            if (countHere > biggestCount) {
                biggestCount = countHere;
            }
            ++currentAlbum;
        } while (currentAlbum != content.end());
        return biggestCount;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        return numberOfTitlesReachedFrom(content, content.front().getTitolo());
    }
    return -1;
}
