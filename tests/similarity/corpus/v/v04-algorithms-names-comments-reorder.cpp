/*
 * Answers the album queries with standard algorithms and plain vectors. The link queries grow a
 * set of names by repeated passes in reachSize, the median uses a partitioning selection instead
 * of a full sort, and the author query tallies in parallel vectors during one pass. Each method
 * returns -1 when content is empty.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Is s in the collection?
static bool contains(const std::vector<std::string>& xs, const std::string& s) {
    return std::find(xs.begin(), xs.end(), s) != xs.end();
}

// Size of the set reached from `from`: keep adding successors of members
// until nothing new appears.
static int reachSize(const std::list<Album>& albums, const std::string& from) {
    std::vector<std::string> reached;
    bool more = true;
    while (more) {
        more = false;
        for (const Album& a : albums) {
            // from is tested apart because it is not put in reached at the outset; it enters there
            // only when a link leads to it.
            if ((a.getTitolo() == from || contains(reached, a.getTitolo())) &&
                !contains(reached, a.getCollegamentoA())) {
                reached.push_back(a.getCollegamentoA());
                more = true;
            }
        }
    }
    return static_cast<int>(reached.size());
}

// k-th order statistic by Hoare partitioning
static int orderStat(std::vector<int> xs, int k) {
    int left = 0;
    int right = static_cast<int>(xs.size()) - 1;
    while (left < right) {
        int pivot = xs[(left + right) / 2];
        int l = left;
        int r = right;
        while (l <= r) {
            while (xs[l] < pivot) ++l;
            while (xs[r] > pivot) --r;
            if (l <= r) {
                std::swap(xs[l], xs[r]);
                ++l;
                --r;
            }
        }
        // Now left..r holds values up to the pivot and l..right values from the pivot up. For 30,
        // 10, 20, 10 with k 2, pivot 10 leaves 10, 10, 20, 30 and l 2, so the search goes on in
        // the right part and returns 20.
        if (k <= r) {
            right = r;
        } else if (k >= l) {
            left = l;
        } else {
            // An index between r and l already holds the pivot value in its final place.
            return xs[k];
        }
    }
    return xs[k];
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachSize(content, content.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int sup = 0;
    for (const Album& a : content) sup = std::max(sup, reachSize(content, a.getTitolo()));
    return sup;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sized in advance, since transform overwrites existing elements rather than appending.
    std::vector<int> prices(content.size());
    std::transform(content.begin(), content.end(), prices.begin(), [](const Album& a) { return a.getPrezzo(); });
    return orderStat(prices, static_cast<int>(prices.size()) / 2);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<std::string> who;
    std::vector<int> howMany;
    std::vector<int> spent;
    for (const Album& a : content) {
        auto at = std::find(who.begin(), who.end(), a.getAutore());
        // Taken before the push_back calls, which may invalidate at; for a new author it equals
        // the old size, the slot about to be added.
        std::size_t idx = static_cast<std::size_t>(at - who.begin());
        if (at == who.end()) {
            who.push_back(a.getAutore());
            howMany.push_back(0);
            spent.push_back(0);
        }
        howMany[idx] += 1;
        spent[idx] += a.getPrezzo();
    }
    // first maximum = earliest author among the tied ones
    std::size_t argmax = static_cast<std::size_t>(std::max_element(howMany.begin(), howMany.end()) - howMany.begin());
    return spent[argmax];
}
