/*
 * Computes four figures from the album list `content`, each returning -1 when the list is empty.
 * metodo1 gives the summed price of the author with the most albums and metodo2 the middle price.
 * metodo3 and metodo4 read each album as a link from its title to getCollegamentoA() and count the
 * distinct titles reached through one or more links. metodo3 takes the highest count over all
 * starting albums by repeated expansion, while metodo4 starts from the first album and uses a
 * transitive closure.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    int bestAlbums = 0, bestTotal = 0;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) {
        // an author is judged once, at its first album
        bool seenBefore = false;
        for (std::list<Album>::iterator b = content.begin(); b != a; ++b)
            if (b->getAutore() == a->getAutore()) { seenBefore = true; break; }
        if (seenBefore) continue;
        int albums = 0, total = 0;
        for (std::list<Album>::iterator b = a; b != content.end(); ++b)
            if (b->getAutore() == a->getAutore()) { ++albums; total += b->getPrezzo(); }
        // The strict comparison keeps the author met first in the list when two have the same
        // number of albums.
        if (albums > bestAlbums) { bestAlbums = albums; bestTotal = total; }
    }
    return bestTotal;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> heap;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) heap.push_back(a->getPrezzo());
    // a max-heap: pop the largest until the middle one is on top
    std::make_heap(heap.begin(), heap.end());
    // Leaves the price that has index size / 2 in ascending order: for 10 20 30 40 that is 4 - 1 -
    // 2 = 1 pop, so 30 ends on top.
    std::size_t pops = heap.size() - 1 - heap.size() / 2;
    while (pops-- > 0) {
        std::pop_heap(heap.begin(), heap.end());
        heap.pop_back();
    }
    return heap.front();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int widestCount = -1;
    for (std::list<Album>::iterator s = content.begin(); s != content.end(); ++s) {
        // title -> already expanded?
        std::map<std::string, bool> reached;
        std::string next = s->getTitolo();
        bool more = true;
        while (more) {
            // Several albums can share a title, so the scan doesn't stop at the first match.
            // insert leaves an existing key untouched, so an expanded title isn't reset to false
            // and a cycle of links still ends.
            for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a)
                if (a->getTitolo() == next) reached.insert(std::make_pair(a->getCollegamentoA(), false));
            more = false;
            for (std::map<std::string, bool>::iterator r = reached.begin(); r != reached.end(); ++r)
                if (!r->second) {
                    r->second = true;
                    next = r->first;
                    more = true;
                    break;
                }
        }
        if ((int)reached.size() > widestCount) widestCount = (int)reached.size();
    }
    return widestCount;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<Album> all;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) all.push_back(*a);
    const std::size_t size = all.size();
    // path[x][y]: album y follows from album x through one or more links
    std::vector<std::vector<char> > path(size, std::vector<char>(size, 0));
    for (std::size_t x = 0; x < size; ++x)
        for (std::size_t y = 0; y < size; ++y)
            path[x][y] = all[x].getCollegamentoA() == all[y].getTitolo();
    // `via` has to be the outermost loop: after each round, path covers the chains whose
    // intermediate albums are among those tried so far.
    for (std::size_t via = 0; via < size; ++via)
        for (std::size_t x = 0; x < size; ++x) {
            if (!path[x][via]) continue;
            for (std::size_t y = 0; y < size; ++y)
                if (path[via][y]) path[x][y] = 1;
        }
    const std::string origin = all[0].getTitolo();
    std::vector<char> picked(size, 0);
    for (std::size_t x = 0; x < size; ++x) {
        // Every album with the first title is a starting point, even if no link leads back to it.
        if (all[x].getTitolo() == origin) {
            picked[x] = 1;
            for (std::size_t y = 0; y < size; ++y)
                if (path[x][y]) picked[y] = 1;
        }
    }
    // Collecting link titles rather than albums counts a title that no album has, and counts the
    // origin only when a picked album links to it.
    std::set<std::string> targets;
    for (std::size_t y = 0; y < size; ++y)
        if (picked[y]) targets.insert(all[y].getCollegamentoA());
    return (int)targets.size();
}
