/*
 * Answers the author and price questions with ordered containers and the link questions with a
 * small row table. The author query keeps prices by author next to each author's first position,
 * while the price query drains half of a min-heap. The link queries load the albums into a Sheet
 * and count the distinct titles its walk can reach, either from each heading in turn or from the
 * first album alone. An empty archive gives -1 before any container is built.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::multimap<std::string, int> prices;
    std::map<std::string, int> firstAt;
    int pos = 0;
    for (const Album& a : content) {
        prices.insert({a.getAutore(), a.getPrezzo()});
        // insert leaves an existing key alone, so the first position of an author survives later
        // albums, while pos still advances for each album.
        firstAt.insert({a.getAutore(), pos++});
    }
    std::string lead;
    // Starting at zero lets the first author in the map take the lead at once, since each author
    // has at least one price.
    int leadCount = 0, leadFirst = 0;
    for (const auto& f : firstAt) {
        const int c = static_cast<int>(prices.count(f.first));
        // The map runs in alphabetical order, so the earlier first position must be compared
        // explicitly when counts are equal.
        if (c > leadCount || (c == leadCount && f.second < leadFirst)) {
            lead = f.first;
            leadCount = c;
            leadFirst = f.second;
        }
    }
    int sum = 0;
    const auto range = prices.equal_range(lead);
    for (auto it = range.first; it != range.second; ++it) sum += it->second;
    return sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::vector<int>, std::greater<int>> heap;
    for (const Album& a : content) heap.push(a.getPrezzo());
    // Dropping size / 2 of the smallest prices leaves the upper middle on top: for 5, 5, 8, 9 two
    // pops remove both fives and 8 remains.
    for (std::size_t skip = heap.size() / 2; skip > 0; --skip) heap.pop();
    return heap.top();
}

namespace {

using Rows = std::vector<int>;
using RowIndex = std::unordered_map<std::string, Rows>;

// heading[r] and target[r] describe the same album, and byHeading lists the rows that share a
// title, so repeated titles pool their links.
struct Sheet {
    std::vector<std::string> heading, target;
    RowIndex byHeading;

    explicit Sheet(const std::list<Album>& albums) {
        int r = 0;
        for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it, ++r) {
            heading.push_back(it->getTitolo());
            target.push_back(it->getCollegamentoA());
            byHeading[heading.back()].push_back(r);
        }
    }

    int spread(const std::string& origin) const {
        // origin is left out of hit, so it is counted only when a link returns to it.
        std::unordered_set<std::string> hit;
        std::vector<std::string> open(1, origin);
        while (!open.empty()) {
            std::string cur = open.back();
            open.pop_back();
            // A link target that is no album's title has no rows: it has been counted but leads
            // nowhere further.
            RowIndex::const_iterator g = byHeading.find(cur);
            if (g == byHeading.end()) continue;
            for (Rows::const_iterator r = g->second.begin(); r != g->second.end(); ++r)
                if (hit.insert(target[*r]).second) open.push_back(target[*r]);
        }
        return static_cast<int>(hit.size());
    }
};

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const Sheet s(content);
    int top = -1;
    for (RowIndex::const_iterator g = s.byHeading.begin(); g != s.byHeading.end(); ++g) {
        const int n = s.spread(g->first);
        if (n > top) top = n;
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const Sheet s(content);
    // Row 0 is the first album of the list, as the constructor keeps list order.
    return s.spread(s.heading.front());
}
