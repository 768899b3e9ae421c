/*
 * Works out the archive queries with ordered sets and early returns of -1 for an empty list. For
 * links, reachSize repeatedly asks nextLayer for the targets of the current edge and keeps the new
 * ones, and the last two methods call it for every distinct title or just for the first. Author
 * and price queries scan the list directly, the latter through a sorted multiset.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

using Bag = std::set<std::string>;
using Shelf = std::list<Album>;

// every link going out of a title in `edge`
static Bag nextLayer(const Shelf& albums, const Bag& edge) {
    Bag layer;
    for (auto p = albums.begin(); p != albums.end(); ++p)
        if (edge.count(p->getTitolo())) layer.insert(p->getCollegamentoA());
    return layer;
}

// grows the explored bag layer by layer: novel = next(edge) minus explored
static int reachSize(const Shelf& albums, const std::string& root) {
    // Only edge starts with the root; explored gains it if some link points back.
    Bag explored, edge{root};
    while (!edge.empty()) {
        auto layer = nextLayer(albums, edge);
        Bag novel;
        // Both inputs must be sorted, as sets are. When every target is already explored, novel is
        // empty and the loop ends after this round.
        std::set_difference(layer.begin(), layer.end(), explored.begin(), explored.end(),
                            std::inserter(novel, novel.begin()));
        Bag merged;
        std::set_union(explored.begin(), explored.end(), novel.begin(), novel.end(),
                       std::inserter(merged, merged.begin()));
        explored.swap(merged);
        // Must follow the union, which still reads novel. The old edge passes into novel and is
        // dropped.
        edge.swap(novel);
    }
    return (int)explored.size();
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Bag counted;
    std::string king;
    int kingAlbums = 0;
    for (auto p = content.begin(); p != content.end(); ++p) {
        auto artist = p->getAutore();
        if (!counted.insert(artist).second) continue;  // seen at an earlier album
        int n = 0;
        // No album before p has this artist, so counting from p misses none.
        for (auto q = p; q != content.end(); ++q)
            if (q->getAutore() == artist) n++;
        // The first artist has at least one album and so always replaces the initial 0; later ones
        // need strictly more.
        if (n > kingAlbums) { kingAlbums = n; king = artist; }
    }
    int total = 0;
    for (auto p = content.begin(); p != content.end(); ++p)
        if (p->getAutore() == king) total += p->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> prices;
    for (auto p = content.begin(); p != content.end(); ++p) prices.insert(p->getPrezzo());
    // Prices 2, 2, 6, 8 give wanted 2 and the answer 6, as duplicates keep their own positions.
    auto wanted = (int)prices.size() / 2;
    auto idx = 0;
    for (auto p = prices.begin(); p != prices.end(); ++p, ++idx)
        if (idx == wanted) return *p;
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Bag roots;
    for (auto p = content.begin(); p != content.end(); ++p) roots.insert(p->getTitolo());
    auto top = -1;
    for (auto r = roots.begin(); r != roots.end(); ++r) top = std::max(top, reachSize(content, *r));
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachSize(content, content.begin()->getTitolo());
}
