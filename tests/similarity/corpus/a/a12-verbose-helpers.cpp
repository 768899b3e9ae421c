#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace std;

/* ------------------------------------------------------------------------
 * Helpers for metodo1
 * ------------------------------------------------------------------------ */

// Returns how many albums of the list were written by the given author.
static int countAlbumsWrittenBy(const list<Album>& allAlbums, const string& authorName) {
    int numberOfAlbums = 0;
    for (const Album& currentAlbum : allAlbums) {
        if (currentAlbum.getAutore() == authorName) {
            numberOfAlbums = numberOfAlbums + 1;
        }
    }
    return numberOfAlbums;
}

// Returns the sum of the prices of the albums written by the given author.
static int sumOfPricesOfAuthor(const list<Album>& allAlbums, const string& authorName) {
    int sumOfPrices = 0;
    for (const Album& currentAlbum : allAlbums) {
        if (currentAlbum.getAutore() == authorName) {
            sumOfPrices = sumOfPrices + currentAlbum.getPrezzo();
        }
    }
    return sumOfPrices;
}

// Tells whether the name is already in the vector of names.
static bool nameIsAlreadyInList(const vector<string>& listOfNames, const string& nameToFind) {
    for (const string& currentName : listOfNames) {
        if (currentName == nameToFind) {
            return true;
        }
    }
    return false;
}

// Returns every author once, in the order of their first album.
static vector<string> listDistinctAuthorsInOrder(const list<Album>& allAlbums) {
    vector<string> distinctAuthors;
    for (const Album& currentAlbum : allAlbums) {
        if (!nameIsAlreadyInList(distinctAuthors, currentAlbum.getAutore())) {
            distinctAuthors.push_back(currentAlbum.getAutore());
        }
    }
    return distinctAuthors;
}

// Returns the author with the most albums. If two authors have the same
// number of albums the one that appears first in the list is kept, because
// the comparison is strictly greater.
static string findAuthorWithMostAlbums(const list<Album>& allAlbums) {
    vector<string> distinctAuthors = listDistinctAuthorsInOrder(allAlbums);
    string bestAuthorSoFar = distinctAuthors[0];
    int bestNumberOfAlbumsSoFar = countAlbumsWrittenBy(allAlbums, bestAuthorSoFar);
    for (const string& candidateAuthor : distinctAuthors) {
        int numberOfAlbumsOfCandidate = countAlbumsWrittenBy(allAlbums, candidateAuthor);
        if (numberOfAlbumsOfCandidate > bestNumberOfAlbumsSoFar) {
            bestAuthorSoFar = candidateAuthor;
            bestNumberOfAlbumsSoFar = numberOfAlbumsOfCandidate;
        }
    }
    return bestAuthorSoFar;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    string authorWithMostAlbums = findAuthorWithMostAlbums(content);
    return sumOfPricesOfAuthor(content, authorWithMostAlbums);
}

/* ------------------------------------------------------------------------
 * Helpers for metodo2
 * ------------------------------------------------------------------------ */

// Copies the prices of all the albums into a new vector (the list itself
// must not be changed).
static vector<int> collectAllPrices(const list<Album>& allAlbums) {
    vector<int> allPrices;
    for (const Album& currentAlbum : allAlbums) {
        allPrices.push_back(currentAlbum.getPrezzo());
    }
    return allPrices;
}

// Sorts the prices from the lowest to the highest.
static void sortPricesAscending(vector<int>& prices) {
    sort(prices.begin(), prices.end());
}

// Returns the element at position size/2 of an already sorted vector.
static int elementInTheMiddle(const vector<int>& sortedPrices) {
    int middlePosition = static_cast<int>(sortedPrices.size()) / 2;
    return sortedPrices[middlePosition];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    vector<int> allPrices = collectAllPrices(content);
    sortPricesAscending(allPrices);
    return elementInTheMiddle(allPrices);
}

/* ------------------------------------------------------------------------
 * Helpers for metodo3 and metodo4
 * ------------------------------------------------------------------------ */

// Returns the links of every album that has the given title (there can be
// more than one album with the same title).
static vector<string> linksLeavingTitle(const list<Album>& allAlbums, const string& title) {
    vector<string> linkedTitles;
    for (const Album& currentAlbum : allAlbums) {
        if (currentAlbum.getTitolo() == title) {
            linkedTitles.push_back(currentAlbum.getCollegamentoA());
        }
    }
    return linkedTitles;
}

// Counts the titles that can be reached from the starting title following
// one or more links. The starting title itself only counts if some chain of
// links comes back to it.
static int countTitlesReachableFrom(const list<Album>& allAlbums, const string& startingTitle) {
    vector<string> titlesAlreadyReached;
    vector<string> titlesStillToExpand;
    titlesStillToExpand.push_back(startingTitle);
    while (!titlesStillToExpand.empty()) {
        string titleToExpand = titlesStillToExpand.back();
        titlesStillToExpand.pop_back();
        vector<string> nextTitles = linksLeavingTitle(allAlbums, titleToExpand);
        for (const string& nextTitle : nextTitles) {
            if (!nameIsAlreadyInList(titlesAlreadyReached, nextTitle)) {
                titlesAlreadyReached.push_back(nextTitle);
                titlesStillToExpand.push_back(nextTitle);
            }
        }
    }
    return static_cast<int>(titlesAlreadyReached.size());
}

// Returns every title once.
static vector<string> listDistinctTitles(const list<Album>& allAlbums) {
    vector<string> distinctTitles;
    for (const Album& currentAlbum : allAlbums) {
        if (!nameIsAlreadyInList(distinctTitles, currentAlbum.getTitolo())) {
            distinctTitles.push_back(currentAlbum.getTitolo());
        }
    }
    return distinctTitles;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    int largestNumberOfReachableTitles = -1;
    for (const string& startingTitle : listDistinctTitles(content)) {
        int reachableFromThisTitle = countTitlesReachableFrom(content, startingTitle);
        if (reachableFromThisTitle > largestNumberOfReachableTitles) {
            largestNumberOfReachableTitles = reachableFromThisTitle;
        }
    }
    return largestNumberOfReachableTitles;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    string titleOfFirstAlbum = content.front().getTitolo();
    return countTitlesReachableFrom(content, titleOfFirstAlbum);
}
