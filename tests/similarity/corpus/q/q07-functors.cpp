/*
 * Computes four figures from the albums in content: the price total of the author with the most
 * albums, the middle price, the largest number of titles reachable through links from any album
 * title, and that same number for the first album's title. The author total comes from sorting
 * flat entries and walking runs of equal authors. Both link counts go through closureSize, which
 * grows a sorted set of link targets until it stops changing. An empty content gives -1
 * throughout.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string author;
    int order;
    int price;
};

// The second key puts an author's earliest album at the head of its run, so metodo1 can read the
// run's first position from one element.
struct ByAuthorThenOrder {
    bool operator()(const Entry& a, const Entry& b) const {
        if (a.author != b.author) return a.author < b.author;
        return a.order < b.order;
    }
};

struct DifferentAuthor {
    bool operator()(const Entry& a, const Entry& b) const { return a.author != b.author; }
};

struct CheaperFirst {
    bool operator()(const Album& a, const Album& b) const {
        if (a.getPrezzo() != b.getPrezzo()) return a.getPrezzo() < b.getPrezzo();
        return a.getTipo() < b.getTipo();
    }
};

struct TitleIn {
    // Held by reference, so the vector must stay alive, sorted and unmodified while the functor is
    // in use.
    const std::vector<std::string>& sortedTitles;
    bool operator()(const Album& a) const {
        return std::binary_search(sortedTitles.begin(), sortedTitles.end(), a.getTitolo());
    }
};

// Fixed point: keep adding the links of every album whose title is already reached.
int closureSize(const std::list<Album>& albums, const std::string& start) {
    // The start title itself is not put in. With A->B, B->C, C->B, starting at A gives {B}, then
    // {B, C}, then no change, so the result is 2; A would count only if some reached album linked
    // back to it.
    std::vector<std::string> reached;
    for (const Album& a : albums)
        if (a.getTitolo() == start) reached.push_back(a.getCollegamentoA());
    std::sort(reached.begin(), reached.end());
    reached.erase(std::unique(reached.begin(), reached.end()), reached.end());

    std::size_t before = 0;
    // The set only gains titles, so an unchanged size means an unchanged set, and the finite
    // number of links guarantees an end.
    while (before != reached.size()) {
        before = reached.size();
        TitleIn inReached{reached};
        // New links go into a copy because appending to reached would break the sorted order that
        // inReached searches.
        std::vector<std::string> grown = reached;
        for (const Album& a : albums)
            if (inReached(a)) grown.push_back(a.getCollegamentoA());
        std::sort(grown.begin(), grown.end());
        grown.erase(std::unique(grown.begin(), grown.end()), grown.end());
        reached.swap(grown);
    }
    return static_cast<int>(reached.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<Entry> entries;
    int order = 0;
    for (const Album& a : content) entries.push_back({a.getAutore(), order++, a.getPrezzo()});
    std::sort(entries.begin(), entries.end(), ByAuthorThenOrder());

    int bestSize = 0, bestFirst = 0, bestTotal = 0;
    auto groupBegin = entries.begin();
    while (groupBegin != entries.end()) {
        // adjacent_find stops on the last entry of the run, the left one of the first differing
        // pair, so the end is one further. For the final run it returns end(), which must not be
        // advanced.
        auto last = std::adjacent_find(groupBegin, entries.end(), DifferentAuthor());
        auto groupEnd = last == entries.end() ? last : std::next(last);
        int size = static_cast<int>(std::distance(groupBegin, groupEnd));
        int total = 0;
        for (auto e = groupBegin; e != groupEnd; ++e) total += e->price;
        // On equal sizes the author whose first album comes earlier in content wins.
        if (size > bestSize || (size == bestSize && groupBegin->order < bestFirst)) {
            bestSize = size;
            bestFirst = groupBegin->order;
            bestTotal = total;
        }
        groupBegin = groupEnd;
    }
    return bestTotal;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<Album> copy(content.begin(), content.end());
    std::sort(copy.begin(), copy.end(), CheaperFirst());
    // For an even count this is the upper of the two middle prices: 1, 2, 3, 4 gives index 2,
    // price 3. Ties ordered by getTipo do not alter the result.
    return copy[copy.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<std::string> starts;
    for (const Album& a : content) starts.push_back(a.getTitolo());
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    int best = -1;
    for (const std::string& s : starts) best = std::max(best, closureSize(content, s));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return closureSize(content, content.front().getTitolo());
}
