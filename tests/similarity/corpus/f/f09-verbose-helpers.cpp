/*
 * Splits four album queries into small steps, each done by a helper that takes its data as
 * parameters. The metodo functions return -1 for an empty archive first, which the later steps
 * rely on, as some read an element directly. Prices are collected, sorted in place and then read
 * in the middle, in that order. Link queries gather the links of one title at a time and keep a
 * list of titles still to explore.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using std::list;
using std::string;
using std::vector;

/* ---------------- general helpers ---------------- */

static bool archiveIsEmpty(const list<Album>& albums) {
    return albums.empty();
}

static const int EMPTY_ARCHIVE = -1;

static bool containsString(const vector<string>& values, const string& value) {
    for (const string& candidate : values) {
        if (candidate == value) {
            return true;
        }
    }
    return false;
}

/* ---------------- helpers for metodo1 ---------------- */

static int countAlbumsOfAuthor(const list<Album>& albums, const string& author) {
    int counter = 0;
    for (const Album& album : albums) {
        if (album.getAutore() == author) {
            counter++;
        }
    }
    return counter;
}

static int totalPriceOfAuthor(const list<Album>& albums, const string& author) {
    int total = 0;
    for (const Album& album : albums) {
        if (album.getAutore() == author) {
            total += album.getPrezzo();
        }
    }
    return total;
}

static vector<string> authorsInOrderOfAppearance(const list<Album>& albums) {
    // The order of this list decides ties in findMostFrequentAuthor, so it must follow the albums.
    vector<string> authors;
    for (const Album& album : albums) {
        if (!containsString(authors, album.getAutore())) {
            authors.push_back(album.getAutore());
        }
    }
    return authors;
}

static string findMostFrequentAuthor(const list<Album>& albums) {
    vector<string> authors = authorsInOrderOfAppearance(albums);
    // Needs at least one author, which a non-empty archive guarantees.
    string bestAuthor = authors[0];
    int bestCount = countAlbumsOfAuthor(albums, bestAuthor);
    for (const string& author : authors) {
        int count = countAlbumsOfAuthor(albums, author);
        // Only a higher count replaces the leader, so with two albums each the author who appears
        // first is kept.
        if (count > bestCount) {
            bestCount = count;
            bestAuthor = author;
        }
    }
    return bestAuthor;
}

/* ---------------- helpers for metodo2 ---------------- */

static vector<int> collectPrices(const list<Album>& albums) {
    vector<int> prices;
    for (const Album& album : albums) {
        prices.push_back(album.getPrezzo());
    }
    return prices;
}

static void insertionSort(vector<int>& values) {
    for (size_t i = 1; i < values.size(); i++) {
        int current = values[i];
        size_t j = i;
        // Testing j > 0 first keeps values[j - 1] from being read before the start of the vector.
        while (j > 0 && values[j - 1] > current) {
            values[j] = values[j - 1];
            j--;
        }
        values[j] = current;
    }
}

static int middleElement(const vector<int>& sortedValues) {
    // Expects sorted, non-empty input. Five values give index 2, the exact middle; four also give
    // index 2, the upper of the two middle ones.
    size_t middleIndex = sortedValues.size() / 2;
    return sortedValues[middleIndex];
}

/* ---------------- helpers for metodo3 and metodo4 ---------------- */

static vector<string> linksOfTitle(const list<Album>& albums, const string& title) {
    vector<string> links;
    for (const Album& album : albums) {
        // Several albums may carry the same title, so the scan goes on after a match and returns
        // all their links.
        if (album.getTitolo() == title) {
            links.push_back(album.getCollegamentoA());
        }
    }
    return links;
}

static void addNewTitles(const vector<string>& candidates, vector<string>& reached, vector<string>& toExplore) {
    for (const string& candidate : candidates) {
        if (!containsString(reached, candidate)) {
            // reached only grows and remembers what was seen, while toExplore is emptied by the
            // caller; a title goes into both at the same moment, so none is explored again through
            // a link.
            reached.push_back(candidate);
            toExplore.push_back(candidate);
        }
    }
}

static int countReachableTitles(const list<Album>& albums, const string& startTitle) {
    vector<string> reached;
    vector<string> toExplore;
    // The start goes into toExplore but not into reached. With A to B and B to C the result for A
    // is 2; if C also linked to A it would be 3.
    toExplore.push_back(startTitle);
    while (!toExplore.empty()) {
        string title = toExplore.back();
        toExplore.pop_back();
        addNewTitles(linksOfTitle(albums, title), reached, toExplore);
    }
    return static_cast<int>(reached.size());
}

static int maximumOf(int first, int second) {
    if (first > second) {
        return first;
    }
    return second;
}

/* ---------------- the queries ---------------- */

int ArchivioMusicale::metodo1() {
    if (archiveIsEmpty(content)) {
        return EMPTY_ARCHIVE;
    }
    string author = findMostFrequentAuthor(content);
    return totalPriceOfAuthor(content, author);
}

int ArchivioMusicale::metodo2() {
    if (archiveIsEmpty(content)) {
        return EMPTY_ARCHIVE;
    }
    vector<int> prices = collectPrices(content);
    // Sorts the local vector of prices, so the albums themselves keep their order.
    insertionSort(prices);
    return middleElement(prices);
}

int ArchivioMusicale::metodo3() {
    if (archiveIsEmpty(content)) {
        return EMPTY_ARCHIVE;
    }
    int largest = 0;
    for (const Album& album : content) {
        // Every album reaches at least its own link, so the zero that largest starts from is
        // always replaced.
        largest = maximumOf(largest, countReachableTitles(content, album.getTitolo()));
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (archiveIsEmpty(content)) {
        return EMPTY_ARCHIVE;
    }
    const Album& firstAlbum = content.front();
    return countReachableTitles(content, firstAlbum.getTitolo());
}
