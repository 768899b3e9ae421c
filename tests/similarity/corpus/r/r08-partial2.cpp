/*
 * Answers four queries by chaining small functions, passing an album as a sample where an author
 * is needed. metodo1 finds a representative of the leading author and sums the prices of albums
 * matching it, and metodo2 takes the middle of the sorted prices. metodo3 and metodo4 use
 * sizeOfReachableSet, which expands links breadth first over a growing vector. The public methods
 * return -1 for an empty list before calling these helpers.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

// Many small helpers, each with one job.

static bool sameAuthor(const Album& a, const Album& b) { return a.getAutore() == b.getAutore(); }

// probe is normally an element of albums itself, so it is counted too and the result is at least
// 1.
static int albumsOfAuthorOf(const std::list<Album>& albums, const Album& probe) {
    int result = 0;
    for (const Album& a : albums)
        if (sameAuthor(a, probe)) result++;
    return result;
}

// The list must not be empty, since front() is read at once. The returned reference points into
// albums, so it lasts only as long as that element does.
static const Album& firstAlbumOfLeadingAuthor(const std::list<Album>& albums) {
    // A pointer is used because the choice changes during the loop and a reference cannot be
    // rebound.
    const Album* chosen = &albums.front();
    int chosenCount = albumsOfAuthorOf(albums, *chosen);
    for (const Album& a : albums) {
        int count = albumsOfAuthorOf(albums, a);
        // A later album replaces the choice only with a higher count, so ties keep the earlier
        // author.
        if (count > chosenCount) {
            chosen = &a;
            chosenCount = count;
        }
    }
    return *chosen;
}

static int totalPriceOfAuthorOf(const std::list<Album>& albums, const Album& probe) {
    int result = 0;
    for (const Album& a : albums)
        if (sameAuthor(a, probe)) result += a.getPrezzo();
    return result;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    return totalPriceOfAuthorOf(content, firstAlbumOfLeadingAuthor(content));
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    auto pricesOf = [&]() {
        std::vector<int> out(content.size());
        std::transform(content.cbegin(), content.cend(), out.begin(),
                       [](const Album& al) { return al.getPrezzo(); });
        return out;
    };
    auto centre = [](std::vector<int> values) {
        std::sort(values.begin(), values.end());
        const std::size_t half = values.size() / 2;
        // With four prices half is 2, the upper middle; with three it is 1, the exact middle.
        return values[half];
    };
    const auto all = pricesOf();
    return centre(all);
}

static bool isKnown(const std::vector<std::string>& known, const std::string& title) {
    return std::find(known.begin(), known.end(), title) != known.end();
}

static std::vector<std::string> linksLeavingTitle(const std::list<Album>& albums,
                                                  const std::string& title) {
    std::vector<std::string> result;
    for (const Album& a : albums)
        if (a.getTitolo() == title) result.push_back(a.getCollegamentoA());
    return result;
}

static int sizeOfReachableSet(const std::list<Album>& albums, const std::string& start) {
    // known serves as both visited set and queue: entries before nextToExpand have been expanded,
    // the rest are waiting. Being in it once is what makes the count correct.
    std::vector<std::string> known;
    std::size_t nextToExpand = 0;
    // start only supplies the first links and is not added itself. With A to B and B to A,
    // starting at A gives B, then A, so the size is 2.
    for (const std::string& l : linksLeavingTitle(albums, start))
        if (!isKnown(known, l)) known.push_back(l);
    // The size is read again on each round because the body appends to known; the loop ends when
    // expansion adds nothing new.
    while (nextToExpand < known.size()) {
        const std::string title = known[nextToExpand];
        nextToExpand++;
        for (const std::string& l : linksLeavingTitle(albums, title))
            if (!isKnown(known, l)) known.push_back(l);
    }
    return static_cast<int>(known.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int largest = 0;
    for (const Album& a : content) largest = std::max(largest, sizeOfReachableSet(content, a.getTitolo()));
    return largest;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return sizeOfReachableSet(content, content.front().getTitolo());
}
