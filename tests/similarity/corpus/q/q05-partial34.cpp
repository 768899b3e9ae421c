/*
 * Splits each query into small helpers that take the album list and, for the author query, a model
 * album instead of a name. Prices are copied to a vector and sorted there, leaving the list order
 * untouched. The link queries use recursion: drain removes a name from the stack, pushLinks adds
 * its unseen targets, and largestDrain keeps the maximum over all starts. Each public method
 * guards against an empty list first, which the helpers using front rely on.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

/* ---------- helpers for query 1 ---------- */

static bool archiveIsEmpty(const std::list<Album>& albums) { return albums.size() == 0; }

static bool sameAuthor(const Album& first, const Album& second) {
    return first.getAutore() == second.getAutore();
}

// The model is normally part of the list and so counts itself.
static int numberOfAlbumsLike(const std::list<Album>& albums, const Album& model) {
    int number = 0;
    for (const Album& candidate : albums) {
        if (sameAuthor(candidate, model)) {
            number = number + 1;
        }
    }
    return number;
}

// Needs a non-empty list. It returns a reference into that list, valid only while the album stays
// there.
static const Album& albumOfLeadingAuthor(const std::list<Album>& albums) {
    const Album* leading = &albums.front();
    int leadingNumber = numberOfAlbumsLike(albums, *leading);
    for (const Album& candidate : albums) {
        int number = numberOfAlbumsLike(albums, candidate);
        // An equal number does not displace the current leader, so the earliest album in the list
        // decides ties.
        if (number > leadingNumber) {
            leading = &candidate;
            leadingNumber = number;
        }
    }
    return *leading;
}

static int totalPriceLike(const std::list<Album>& albums, const Album& model) {
    int total = 0;
    for (const Album& candidate : albums) {
        if (sameAuthor(candidate, model)) {
            total = total + candidate.getPrezzo();
        }
    }
    return total;
}

/* ---------- helpers for query 2 ---------- */

static std::vector<int> pricesInListOrder(const std::list<Album>& albums) {
    std::vector<int> prices;
    for (const Album& album : albums) {
        prices.push_back(album.getPrezzo());
    }
    return prices;
}

// from must be a valid index. When from is the last one, the loop does not run and from itself is
// returned.
static int positionOfSmallest(const std::vector<int>& values, int from) {
    int position = from;
    for (int index = from + 1; index < static_cast<int>(values.size()); index++) {
        if (values[index] < values[position]) {
            position = index;
        }
    }
    return position;
}

// Before each round, the positions below index hold the smallest values in ascending order. For 5,
// 3, 4 the swaps give 3, 5, 4 and then 3, 4, 5. When the smallest is already in place, the element
// is swapped with itself.
static void selectionSort(std::vector<int>& values) {
    for (int index = 0; index < static_cast<int>(values.size()); index++) {
        int smallest = positionOfSmallest(values, index);
        std::swap(values[index], values[smallest]);
    }
}

static int middleIndex(const std::vector<int>& values) { return static_cast<int>(values.size()) / 2; }

int ArchivioMusicale::metodo1() {
    if (archiveIsEmpty(content)) {
        return -1;
    }
    // Binding by reference avoids copying the album; content is not changed before the total is
    // taken.
    const Album& leading = albumOfLeadingAuthor(content);
    return totalPriceLike(content, leading);
}

int ArchivioMusicale::metodo2() {
    if (archiveIsEmpty(content)) {
        return -1;
    }
    std::vector<int> prices = pricesInListOrder(content);
    selectionSort(prices);
    // Integer division picks the upper middle for even sizes: four prices give index 2.
    return prices[middleIndex(prices)];
}

/* ---------- queries 3 and 4 ---------- */

typedef std::list<Album>::const_iterator Cursor;

// marked is shared by reference so that drain sees the new names, while stack travels by value and
// comes back as the result.
static std::vector<std::string> pushLinks(Cursor c, Cursor last, const std::string& name,
                                          std::set<std::string>& marked,
                                          std::vector<std::string> stack) {
    if (c == last) return stack;
    // The insertion runs only when the title matches, so a link is marked exactly when an album of
    // this name leads to it.
    bool fresh = c->getTitolo() == name && marked.insert(c->getCollegamentoA()).second;
    if (fresh) stack.push_back(c->getCollegamentoA());
    return pushLinks(std::next(c), last, name, marked, std::move(stack));
}

// Ends when nothing is left to expand. The first name is pushed without being marked, so it adds
// to the count only if a link reaches it.
static int drain(const std::list<Album>& albums, std::vector<std::string> stack,
                 std::set<std::string> marked) {
    if (stack.empty()) return static_cast<int>(marked.size());
    // Taken as a copy before pop_back, because the name is still compared throughout pushLinks.
    std::string name = stack.back();
    stack.pop_back();
    std::vector<std::string> grown =
        pushLinks(albums.begin(), albums.end(), name, marked, std::move(stack));
    return drain(albums, std::move(grown), std::move(marked));
}

// sofar starts at -1 in metodo3, below any count, so the first album's result replaces it.
static int largestDrain(const std::list<Album>& albums, Cursor c, int sofar) {
    if (c == albums.end()) return sofar;
    int here = drain(albums, {c->getTitolo()}, {});
    return largestDrain(albums, std::next(c), here > sofar ? here : sofar);
}

int ArchivioMusicale::metodo3() {
    if (archiveIsEmpty(content)) {
        return -1;
    }
    return largestDrain(content, content.begin(), -1);
}

int ArchivioMusicale::metodo4() {
    if (archiveIsEmpty(content)) {
        return -1;
    }
    return drain(content, {content.front().getTitolo()}, {});
}
