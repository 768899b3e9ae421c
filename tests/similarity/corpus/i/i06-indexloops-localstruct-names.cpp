/*
 * Groups albums by sorting flat vectors and then reading equal neighbours as one block. metodo1
 * sums a block of entries per artist, and metodo3 and metodo4 use arrowsBySource followed by
 * reachCount, which needs the arrows ordered by `src`. metodo2 sorts a copy of the albums by price
 * and reads the middle. Each returns -1 if there are no albums, and `content` itself keeps its
 * order.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Arrow {
    std::string src;
    std::string dst;
};

std::vector<Arrow> arrowsBySource(const std::list<Album>& disks) {
    std::vector<Arrow> arrows;
    for (auto it = disks.begin(); it != disks.end(); ++it) arrows.push_back({it->getTitolo(), it->getCollegamentoA()});
    std::stable_sort(arrows.begin(), arrows.end(),
                     [](const Arrow& x, const Arrow& y) { return x.src < y.src; });
    return arrows;
}

// How many titles are reached from `origin`; the set is kept as a sorted vector.
int reachCount(const std::vector<Arrow>& arrows, const std::string& origin) {
    // `origin` goes on the stack but not in here, so it is counted only when an arrow points back
    // to it.
    std::vector<std::string> got;
    std::vector<std::string> stack{origin};
    while (!stack.empty()) {
        const std::string name = stack.back();
        stack.pop_back();
        auto lo = std::lower_bound(arrows.begin(), arrows.end(), name,
                                   [](const Arrow& a, const std::string& t) { return a.src < t; });
        // Starts at the first arrow whose `src` is not below `name`; if none matches, the loop
        // body does not run and the title is a dead end. The bound is tested before the element is
        // read.
        for (std::size_t k = lo - arrows.begin(); k < arrows.size() && arrows[k].src == name; ++k) {
            auto where = std::lower_bound(got.begin(), got.end(), arrows[k].dst);
            if (where == got.end() || *where != arrows[k].dst) {
                // `where` is the sorted slot, so later binary searches stay valid; stacking only
                // new titles keeps cycles finite.
                got.insert(where, arrows[k].dst);
                stack.push_back(arrows[k].dst);
            }
        }
    }
    return static_cast<int>(got.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    struct Entry {
        int idx;
        std::string artist;
        int cost;
    };
    std::vector<Entry> entries;
    int idx = 0;
    for (auto it = content.begin(); it != content.end(); ++it) entries.push_back({idx++, it->getAutore(), it->getPrezzo()});
    // Stable: inside a block of one artist, the first entry is that artist's first album.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& x, const Entry& y) { return x.artist < y.artist; });
    struct Best {
        // Size 0 lets the first block win outright, since a block holds at least one entry;
        // `first` matters only from then on.
        int size = 0, first = 0, total = 0;
    } best;
    std::size_t i = 0;
    while (i < entries.size()) {
        std::size_t j = i;
        int total = 0;
        for (; j < entries.size() && entries[j].artist == entries[i].artist; ++j) total += entries[j].cost;
        const int size = static_cast<int>(j - i);
        // Blocks arrive by artist name, so on equal size the smaller list index wins. Blocks of 2
        // starting at indexes 3 and 1 leave the second one as best.
        if (size > best.size || (size == best.size && entries[i].idx < best.first)) {
            best.size = size;
            best.first = entries[i].idx;
            best.total = total;
        }
        i = j;
    }
    return best.total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<Album> sorted(content.begin(), content.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const Album& x, const Album& y) {
        return x.getPrezzo() < y.getPrezzo();
    });
    // Only the price is read, so the order among equally priced albums cannot change the result.
    return sorted[sorted.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const std::vector<Arrow> arrows = arrowsBySource(content);
    int most = -1;
    for (auto a = arrows.begin(); a != arrows.end(); ++a) {
        // The begin test comes first, so `a - 1` is never formed for the first arrow.
        if (a != arrows.begin() && a->src == (a - 1)->src) continue;  // same block, same answer
        most = std::max(most, reachCount(arrows, a->src));
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachCount(arrowsBySource(content), content.front().getTitolo());
}
