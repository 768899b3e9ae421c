/*
 * Computes the archive figures by recursion over list iterators: counting and summing an author's
 * albums, finding the leading author, and taking the best reach over the albums. The middle price
 * comes from a recursive quicksort, and reach from a depth-first visit that shares one set of
 * titles across its calls. Each query returns -1 on an empty list.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

using Iter = std::list<Album>::const_iterator;

// Albums from `from` to `to` whose author is `author`.
static int countAuthor(Iter from, Iter to, const std::string& author) {
    if (from == to) return 0;
    int here = from->getAutore() == author ? 1 : 0;
    return here + countAuthor(std::next(from), to, author);
}

static int sumAuthor(Iter from, Iter to, const std::string& author) {
    if (from == to) return 0;
    int here = from->getAutore() == author ? from->getPrezzo() : 0;
    return here + sumAuthor(std::next(from), to, author);
}

// Leader among the albums from `from` on; a later one wins only with more.
static void findLeader(Iter from, Iter begin, Iter end, int& bestCount, std::string& bestAuthor) {
    if (from == end) return;
    // The count runs over the whole list from begin, not just the rest, so an author's total is
    // the same wherever it is met.
    int c = countAuthor(begin, end, from->getAutore());
    if (c > bestCount) {
        bestCount = c;
        bestAuthor = from->getAutore();
    }
    findLeader(std::next(from), begin, end, bestCount, bestAuthor);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // Starting below any possible count makes the first album set bestAuthor.
    int bestCount = -1;
    std::string bestAuthor;
    findLeader(content.cbegin(), content.cbegin(), content.cend(), bestCount, bestAuthor);
    return sumAuthor(content.cbegin(), content.cend(), bestAuthor);
}

// Recursive quicksort on v[lo..hi].
static void quickSort(std::vector<int>& v, int lo, int hi) {
    if (lo >= hi) return;
    // Keep the pivot as a copy, since swapping can overwrite its slot.
    int pivot = v[(lo + hi) / 2];
    int i = lo, j = hi;
    while (i <= j) {
        while (v[i] < pivot) i++;
        while (v[j] > pivot) j--;
        // Moving both indexes after a swap, even for equal values, guarantees progress. For 4, 2
        // the pivot is 4: they swap, i becomes 1 and j 0, and both remaining ranges are too short
        // to sort.
        if (i <= j) {
            std::swap(v[i], v[j]);
            i++;
            j--;
        }
    }
    quickSort(v, lo, j);
    quickSort(v, i, hi);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (const Album& a : content) prices.push_back(a.getPrezzo());
    quickSort(prices, 0, static_cast<int>(prices.size()) - 1);
    // Six prices give index 3, the upper of the two middle ones.
    return prices[prices.size() / 2];
}

// Depth-first: every link out of an album titled `title` that is new is
// added and explored in turn.
static void visit(const std::list<Album>& albums, const std::string& title,
                  std::set<std::string>& reached) {
    for (const Album& a : albums) {
        if (a.getTitolo() != title) continue;
        std::string next = a.getCollegamentoA();
        if (reached.count(next) == 0) {
            // Recorded before the recursive call so that a link back to this title stops there.
            // The starting title is not recorded up front and counts only when linked to.
            reached.insert(next);
            visit(albums, next, reached);
        }
    }
}

static int reachCount(const std::list<Album>& albums, const std::string& start) {
    std::set<std::string> reached;
    visit(albums, start, reached);
    return static_cast<int>(reached.size());
}

static int bestFrom(const std::list<Album>& albums, Iter from) {
    // The end yields -1, which any real count beats.
    if (from == albums.end()) return -1;
    int here = reachCount(albums, from->getTitolo());
    int rest = bestFrom(albums, std::next(from));
    return here > rest ? here : rest;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return bestFrom(content, content.cbegin());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachCount(content, content.front().getTitolo());
}
