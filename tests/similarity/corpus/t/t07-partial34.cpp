/*
 * Splits the author and price queries into small static helpers, while the two link queries share
 * one driver, reachQuery, that differs only by a flag. An empty list gives -1 in all four. The
 * author query counts per album and then sums for the winner; the price query collects the prices,
 * sorts them and takes the middle. Link queries copy the list into a vector and run linkWalk on
 * it.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

// ---------- small helpers for query 1 ----------

static bool isArchiveEmpty(const std::list<Album>& albums) { return albums.size() == 0; }

static bool hasAuthor(const Album& album, const std::string& author) {
    return album.getAutore() == author;
}

static int countAlbumsOfAuthor(const std::list<Album>& albums, const std::string& author) {
    int counter = 0;
    for (const Album& album : albums) {
        if (hasAuthor(album, author)) {
            counter = counter + 1;
        }
    }
    return counter;
}

// Being strict is what settles ties: an author with an equal count does not replace the one found
// earlier.
static bool isStrictlyBetter(int candidateCount, int currentBestCount) {
    return candidateCount > currentBestCount;
}

static int sumPricesOfAuthor(const std::list<Album>& albums, const std::string& author) {
    int sumOfPrices = 0;
    for (const Album& album : albums) {
        if (hasAuthor(album, author)) {
            sumOfPrices = sumOfPrices + album.getPrezzo();
        }
    }
    return sumOfPrices;
}

int ArchivioMusicale::metodo1() {
    if (isArchiveEmpty(content)) {
        return -1;
    }
    // Starting from the front album is valid only after the empty check, and it gives the loop a
    // real count to beat.
    std::string bestAuthor = content.front().getAutore();
    int topAuthorCount = countAlbumsOfAuthor(content, bestAuthor);
    for (const Album& album : content) {
        const int candidateCount = countAlbumsOfAuthor(content, album.getAutore());
        if (isStrictlyBetter(candidateCount, topAuthorCount)) {
            topAuthorCount = candidateCount;
            bestAuthor = album.getAutore();
        }
    }
    return sumPricesOfAuthor(content, bestAuthor);
}

// ---------- small helpers for query 2 ----------

static std::vector<int> collectPrices(const std::list<Album>& albums) {
    std::vector<int> collectedPrices;
    for (const Album& album : albums) {
        collectedPrices.push_back(album.getPrezzo());
    }
    return collectedPrices;
}

// Shell sort with the gap halved each round.
static void shellSortAscending(std::vector<int>& values) {
    const int size = static_cast<int>(values.size());
    // The last round has gap 1, a plain insertion sort, so the result is fully ordered. For 4, 1,
    // 3, 2 the gap 2 round gives 3, 1, 4, 2, and gap 1 finishes with 1, 2, 3, 4.
    for (int gap = size / 2; gap > 0; gap = gap / 2) {
        for (int position = gap; position < size; position++) {
            // Saved first, because the shifts below overwrite this slot.
            const int valueToPlace = values[position];
            int hole = position;
            // The check on hole keeps hole - gap from going negative.
            while (hole >= gap && values[hole - gap] > valueToPlace) {
                values[hole] = values[hole - gap];
                hole = hole - gap;
            }
            values[hole] = valueToPlace;
        }
    }
}

// An even size gives the upper middle, such as index 2 of 4. An empty vector would give 0, which
// is no valid index, so callers check first.
static int middleIndexOf(const std::vector<int>& values) { return static_cast<int>(values.size()) / 2; }

int ArchivioMusicale::metodo2() {
    if (isArchiveEmpty(content)) {
        return -1;
    }
    std::vector<int> prices = collectPrices(content);
    shellSortAscending(prices);
    return prices[middleIndexOf(prices)];
}

// ---------- queries 3 and 4 ----------

static int linkWalk(const std::vector<Album>& recs, const std::string& origin)
{
    // origin goes on the stack but not in here, so it counts only if some link names it.
    std::set<std::string> got;
    std::vector<std::string> stk{origin};
    while (!stk.empty())
    {
        const auto cur = stk.back();
        stk.pop_back();
        for (std::size_t i = 0; i < recs.size(); ++i)
        {
            if (recs[i].getTitolo() != cur) continue;
            const auto to = recs[i].getCollegamentoA();
            // Titles already counted are not stacked again, which lets circular links come to an
            // end.
            if (got.find(to) != got.end()) continue;
            got.insert(to);
            stk.push_back(to);
        }
    }
    return (int)got.size();
}

static int reachQuery(const std::list<Album>& all, bool firstOnly)
{
    if (all.empty()) return -1;
    const std::vector<Album> recs(all.begin(), all.end());
    // recs[0] exists because the empty case has returned, and it is the front album of the list.
    if (firstOnly) return linkWalk(recs, recs[0].getTitolo());
    auto out = -1;
    for (std::size_t i = 0; i < recs.size(); ++i)
    {
        const auto n = linkWalk(recs, recs[i].getTitolo());
        if (out < n) out = n;
    }
    return out;
}

int ArchivioMusicale::metodo3() { return reachQuery(content, false); }

int ArchivioMusicale::metodo4() { return reachQuery(content, true); }
