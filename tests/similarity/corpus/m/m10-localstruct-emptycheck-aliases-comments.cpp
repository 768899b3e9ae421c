/*
 * Four queries over the album list, each giving -1 when it is empty. The first two work on authors
 * and prices. The last two share reachable, which feeds titles to a Walk until no work is left and
 * then counts the links seen. The order of the list is left as it was.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using Shelf = std::list<Album>;
using TitleSet = std::set<std::string>;
using Pending = std::vector<std::string>;

// sum of the prices of whoever has the most albums
int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        struct Leader {
            std::string name;
            long count = 0;
        } lead;
        std::for_each(content.begin(), content.end(), [&](const Album& a) {
            const std::string author = a.getAutore();
            long n = std::count_if(content.begin(), content.end(),
                                   [&](const Album& b) { return b.getAutore() == author; });
            // The strict comparison lets the author met first keep a tie: for authors A, B, B, A
            // both counts are 2 and A stays.
            if (n > lead.count) {
                lead.count = n;
                lead.name = author;
            }
        });
        return std::accumulate(content.begin(), content.end(), 0, [&](int sum, const Album& a) {
            return a.getAutore() == lead.name ? sum + a.getPrezzo() : sum;
        });
    }
    return -1;
}

// price found at n/2 once the prices are in order
int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> prices(content.size());
        std::transform(content.begin(), content.end(), prices.begin(),
                       [](const Album& a) { return a.getPrezzo(); });
        std::sort(prices.begin(), prices.end());
        // Four prices 10, 20, 30, 40 give index 2, so 30, the upper of the two middle values.
        return *(prices.begin() + prices.size() / 2);
    }
    return -1;
}

// walk state kept together: what is seen, what still has to be opened
struct Walk {
    TitleSet seen;
    Pending work;

    void open(const Shelf& albums, const std::string& t) {
        std::for_each(albums.begin(), albums.end(), [&](const Album& a) {
            // insert reports whether the link is new. Without that test a cycle of links would
            // refill work forever.
            if (a.getTitolo() == t && seen.insert(a.getCollegamentoA()).second)
                work.push_back(a.getCollegamentoA());
        });
    }
};

static int reachable(const Shelf& albums, const std::string& from) {
    Walk w;
    // The start is queued but not put in seen, so it counts only when a link leads back to it: A
    // to B alone gives 1, A to B and B to A gives 2.
    w.work.push_back(from);
    while (!w.work.empty()) {
        const std::string t = w.work.back();
        w.work.pop_back();
        w.open(albums, t);
    }
    return static_cast<int>(w.seen.size());
}

// the widest walk over all starting titles
int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        return std::accumulate(content.begin(), content.end(), -1, [&](int best, const Album& a) {
            return std::max(best, reachable(content, a.getTitolo()));
        });
    }
    return -1;
}

// the walk from the first album
int ArchivioMusicale::metodo4() {
    if (!content.empty()) return reachable(content, content.begin()->getTitolo());
    return -1;
}
