/*
 * Works out author income, middle price and link reach from sorted deque copies of the album list,
 * using binary search on blocks of equal keys. The two link methods share a depth-first walk over
 * a title-sorted copy, which must be sorted with the same comparator the walk searches with.
 * Asserts state the expected conditions along the way; they have no side effects, so building with
 * NDEBUG changes no result. An empty list gives -1 before any sorting starts.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <string>

// A throwaway album that only carries a title (or an author) to search with.
static Album probe(const std::string& title, const std::string& author) {
    return Album(title, author, 0, CD, "");
}

// Shared by the sort, the searches and the sortedness check, so all of them agree on what counts
// as an equal title.
static const auto titleLess = [](const Album& a, const Album& b) { return a.getTitolo() < b.getTitolo(); };

// `byTitle` is sorted by title; `seenSorted` is kept sorted for binary_search.
static int linkWalk(const std::deque<Album>& byTitle, const std::string& from) {
    // equal_range needs this order to find every album of a title. The check is linear and runs
    // once per walk.
    assert(std::is_sorted(byTitle.begin(), byTitle.end(), titleLess));
    std::deque<std::string> seenSorted;
    std::deque<std::string> pending(1, from);
    while (!pending.empty()) {
        std::string title = pending.back();
        pending.pop_back();
        auto range = std::equal_range(byTitle.begin(), byTitle.end(), probe(title, ""), titleLess);
        for (auto it = range.first; it != range.second; ++it) {
            std::string target = it->getCollegamentoA();
            auto where = std::lower_bound(seenSorted.begin(), seenSorted.end(), target);
            if (where == seenSorted.end() || *where != target) {
                // The insertion invalidates `where`, which is not used again; `range` points into
                // byTitle and is unaffected.
                seenSorted.insert(where, target);
                pending.push_back(target);
            }
        }
    }
    assert(std::is_sorted(seenSorted.begin(), seenSorted.end()));
    // `from` is included only if some link leads to it, so an album linking to its own title gives
    // 1.
    return static_cast<int>(seenSorted.size());
}

static std::deque<Album> sortedByTitle(const std::list<Album>& albums) {
    std::deque<Album> copy(albums.begin(), albums.end());
    std::sort(copy.begin(), copy.end(), titleLess);
    return copy;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    auto authorLess = [](const Album& a, const Album& b) { return a.getAutore() < b.getAutore(); };
    std::deque<Album> byAuthor(content.begin(), content.end());
    std::sort(byAuthor.begin(), byAuthor.end(), authorLess);

    std::string best;
    long bestCount = 0;
    for (std::list<Album>::const_iterator album = content.begin(); album != content.end(); ++album) {
        auto range = std::equal_range(byAuthor.begin(), byAuthor.end(), probe("", album->getAutore()), authorLess);
        long count = range.second - range.first;
        // byAuthor contains a copy of this very album, so its author is found at least once.
        assert(count >= 1);
        // Strictly greater: with authors X, Y, Y, X both counts are 2 and X stays, being first in
        // the list.
        if (count > bestCount) {
            bestCount = count;
            best = album->getAutore();
        }
    }

    auto range = std::equal_range(byAuthor.begin(), byAuthor.end(), probe("", best), authorLess);
    int total = 0;
    for (auto it = range.first; it != range.second; ++it) total += it->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    auto priceThenKind = [](const Album& a, const Album& b) {
        if (a.getPrezzo() != b.getPrezzo()) return a.getPrezzo() < b.getPrezzo();
        // A tie-break among equal prices, with no effect on the price returned below.
        return a.getTipo() < b.getTipo();
    };
    std::deque<Album> byPrice(content.begin(), content.end());
    std::sort(byPrice.begin(), byPrice.end(), priceThenKind);
    assert(byPrice.size() == content.size());
    // Prices 10, 20, 30, 40 give index 2, so 30.
    return byPrice[byPrice.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    std::deque<Album> byTitle = sortedByTitle(content);
    int best = -1;
    // equal titles sit together: walk once per run of them
    for (auto it = byTitle.begin(); it != byTitle.end();
         it = std::upper_bound(it, byTitle.end(), *it, titleLess)) {
        // Each walk starts with its own empty seen list, so the counts of different titles do not
        // mix.
        best = std::max(best, linkWalk(byTitle, it->getTitolo()));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // Sorting happens on a copy, so content.begin() is still the first album of the list.
    return linkWalk(sortedByTitle(content), content.begin()->getTitolo());
}
