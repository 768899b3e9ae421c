/*
 * Computes price and link figures over content with standard algorithms and lambdas, giving -1 for
 * an empty list. No index is built: author counts and link lookups rescan the whole list each
 * time, so the work grows at least with the square of the number of albums. Both link figures come
 * from reachable.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string bestAuthor;
    long bestCount = 0;
    std::for_each(content.begin(), content.end(), [&](const Album& a) {
        const std::string author = a.getAutore();
        long n = std::count_if(content.begin(), content.end(),
                               [&](const Album& b) { return b.getAutore() == author; });
        // The count is the same for each album of an author, so the strict comparison keeps the
        // first author on a tie.
        if (n > bestCount) {
            bestCount = n;
            bestAuthor = author;
        }
    });
    return std::accumulate(content.begin(), content.end(), 0, [&](int sum, const Album& a) {
        return a.getAutore() == bestAuthor ? sum + a.getPrezzo() : sum;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sized in advance because transform writes over existing elements and does not append.
    std::vector<int> prices(content.size());
    std::transform(content.begin(), content.end(), prices.begin(),
                   [](const Album& a) { return a.getPrezzo(); });
    std::sort(prices.begin(), prices.end());
    return prices[prices.size() / 2];
}

static int reachable(const std::list<Album>& albums, const std::string& from) {
    std::set<std::string> seen;
    std::vector<std::string> work{from};
    while (!work.empty()) {
        // A copy is needed, since pop_back destroys the original. Taking from the back makes the
        // walk depth-first, which does not affect the final count.
        const std::string t = work.back();
        work.pop_back();
        std::for_each(albums.begin(), albums.end(), [&](const Album& a) {
            // The title is tested first, so only links out of t enter seen, and only new ones are
            // pushed; this ends cycles. from counts only if it is linked to.
            if (a.getTitolo() == t && seen.insert(a.getCollegamentoA()).second)
                work.push_back(a.getCollegamentoA());
        });
    }
    return static_cast<int>(seen.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return std::accumulate(content.begin(), content.end(), -1, [&](int best, const Album& a) {
        return std::max(best, reachable(content, a.getTitolo()));
    });
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachable(content, content.front().getTitolo());
}
