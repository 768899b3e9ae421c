/*
 * Computes the same kind of figures from sorted vector copies of the album list and binary
 * searches instead of maps. One copy sorted by author yields blocks of equal authors, one sorted
 * by price yields the middle price, and one sorted by title serves as the link table for a
 * depth-first walk with an explicit stack. Every method returns -1 on an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

// Only the title counts here, so albums with equal titles are equivalent and equal_range returns
// them as one block. Sorting and searching must use the same comparator.
static bool titleLess(const Album& a, const Album& b) { return a.getTitolo() < b.getTitolo(); }
static bool authorLess(const Album& a, const Album& b) { return a.getAutore() < b.getAutore(); }

// The kind only orders albums of equal price, so it cannot change which price ends up at a given
// index.
static bool priceThenKind(const Album& a, const Album& b) {
    if (a.getPrezzo() != b.getPrezzo()) return a.getPrezzo() < b.getPrezzo();
    return a.getTipo() < b.getTipo();
}

// A throwaway album that only carries a title (or an author) to search with.
static Album probe(const std::string& title, const std::string& author) {
    // Price, kind and link are fillers that the title and author comparators do not read.
    return Album(title, author, 0, CD, "");
}

// `byTitle` is sorted by title; `seenSorted` is kept sorted for binary_search.
static int linkWalk(const std::vector<Album>& byTitle, const std::string& from) {
    std::vector<std::string> seenSorted;
    std::vector<std::string> pending(1, from);
    while (!pending.empty()) {
        std::string title = pending.back();
        pending.pop_back();
        auto range = std::equal_range(byTitle.begin(), byTitle.end(), probe(title, ""), titleLess);
        for (auto it = range.first; it != range.second; ++it) {
            std::string target = it->getCollegamentoA();
            auto where = std::lower_bound(seenSorted.begin(), seenSorted.end(), target);
            if (where == seenSorted.end() || *where != target) {
                // Inserting at the lower_bound position keeps the vector sorted, which the next
                // lookup needs. A target is pushed only when new, so cycles end.
                seenSorted.insert(where, target);
                pending.push_back(target);
            }
        }
    }
    return static_cast<int>(seenSorted.size());
}

static std::vector<Album> sortedByTitle(const std::list<Album>& albums) {
    std::vector<Album> copy(albums.begin(), albums.end());
    std::sort(copy.begin(), copy.end(), titleLess);
    return copy;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::vector<Album> byAuthor(content.begin(), content.end());
    std::sort(byAuthor.begin(), byAuthor.end(), authorLess);

    std::string best;
    long bestCount = 0;
    // Walks the original list, not the sorted copy, so that on a tie the author met first in the
    // list wins.
    for (const Album& album : content) {
        auto range = std::equal_range(byAuthor.begin(), byAuthor.end(), probe("", album.getAutore()), authorLess);
        long count = range.second - range.first;
        if (count > bestCount) {
            bestCount = count;
            best = album.getAutore();
        }
    }

    // Finds the winner's block again; its length equals bestCount.
    auto range = std::equal_range(byAuthor.begin(), byAuthor.end(), probe("", best), authorLess);
    int total = 0;
    for (auto it = range.first; it != range.second; ++it) total += it->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::vector<Album> byPrice(content.begin(), content.end());
    std::sort(byPrice.begin(), byPrice.end(), priceThenKind);
    // With 4 albums this is index 2, the higher of the two middle prices.
    return byPrice[byPrice.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    std::vector<Album> byTitle = sortedByTitle(content);
    int best = -1;
    // equal titles sit together: walk once per run of them
    for (auto it = byTitle.begin(); it != byTitle.end();
         it = std::upper_bound(it, byTitle.end(), *it, titleLess)) {
        // The walk gets the whole vector, because links may lead to titles that sort before this
        // one.
        best = std::max(best, linkWalk(byTitle, it->getTitolo()));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // The start comes from the unsorted list; the front of the sorted copy would be the smallest
    // title instead.
    return linkWalk(sortedByTitle(content), content.front().getTitolo());
}
