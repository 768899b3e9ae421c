/*
 * Answers four queries over the album list, each giving -1 when the list is empty. metodo1 sums
 * the prices of the author with the most albums, using helpers that rescan the list. metodo2 finds
 * the middle price by tallying values instead of sorting. metodo3 and metodo4 treat albums as
 * edges from a title to its link and count what sizeOfReachedSet can reach, from the best start or
 * from the first album.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace std;

// ---------- small helpers for metodo1 ----------

static bool sameAuthor(const Album& first, const Album& second) {
    return first.getAutore() == second.getAutore();
}

static int numberOfAlbumsLike(const list<Album>& albums, const Album& model) {
    int number = 0;
    for (const Album& album : albums) {
        if (sameAuthor(album, model)) {
            number = number + 1;
        }
    }
    return number;
}

static int totalPriceOfAuthor(const list<Album>& albums, const string& author) {
    int total = 0;
    for (const Album& album : albums) {
        if (album.getAutore() == author) {
            total = total + album.getPrezzo();
        }
    }
    return total;
}

static bool isEmptyArchive(const list<Album>& albums) {
    return albums.size() == 0;
}

int ArchivioMusicale::metodo1() {
    if (isEmptyArchive(content)) {
        return -1;
    }
    string bestAuthor = "";
    int bestNumber = -1;
    for (const Album& album : content) {
        int number = numberOfAlbumsLike(content, album);
        // Strictly greater, so on a tie the author met first in the list wins.
        if (number > bestNumber) {
            bestNumber = number;
            bestAuthor = album.getAutore();
        }
    }
    return totalPriceOfAuthor(content, bestAuthor);
}

int ArchivioMusicale::metodo2() {
    if (isEmptyArchive(content)) {
        return -1;
    }
    vector<int> values;
    values.reserve(content.size());
    for (const Album& album : content) {
        values.push_back(album.getPrezzo());
    }
    const auto range = minmax_element(values.begin(), values.end());
    const int smallest = *range.first;
    const int largest = *range.second;
    // One slot per possible price between the extremes, so its size follows the spread of prices
    // and not the number of albums.
    vector<int> tally(largest - smallest + 1, 0);
    for (int v : values) {
        tally[v - smallest] += 1;
    }
    int toSkip = static_cast<int>(values.size() / 2);
    int slot = 0;
    for (;;) {
        // Passes over half of the values in ascending order. With prices 3, 5, 9, toSkip starts at
        // 1, slot 0 (price 3) brings it to 0, and slot 2 (price 5) to -1, so 5 is returned.
        toSkip -= tally[slot];
        if (toSkip < 0) {
            break;
        }
        ++slot;
    }
    return smallest + slot;
}

// ---------- small helpers for metodo3 and metodo4 ----------

static vector<string> linksLeaving(const list<Album>& albums, const string& title) {
    vector<string> links;
    for (const Album& album : albums) {
        if (album.getTitolo() == title) {
            links.push_back(album.getCollegamentoA());
        }
    }
    return links;
}

// grows the reached set one level at a time: the next level is every link
// out of the current level that was not reached before
static int sizeOfReachedSet(const list<Album>& albums, const string& start) {
    // The start goes into level but not here, so it counts only if a link leads back: A to B and B
    // to A gives 2 from A.
    set<string> reached;
    set<string> level;
    level.insert(start);
    while (!level.empty()) {
        set<string> nextLevel;
        for (const string& title : level) {
            for (const string& link : linksLeaving(albums, title)) {
                // A title joins nextLevel only on first being reached, which ends the loop on
                // circular links.
                if (reached.count(link) == 0) {
                    reached.insert(link);
                    nextLevel.insert(link);
                }
            }
        }
        level = nextLevel;
    }
    return static_cast<int>(reached.size());
}

int ArchivioMusicale::metodo3() {
    if (isEmptyArchive(content)) {
        return -1;
    }
    int largest = -1;
    for (const Album& album : content) {
        largest = max(largest, sizeOfReachedSet(content, album.getTitolo()));
    }
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (isEmptyArchive(content)) {
        return -1;
    }
    return sizeOfReachedSet(content, content.front().getTitolo());
}
