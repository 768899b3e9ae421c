/*
 * Scans the album list directly for author totals, the median price and link reach, using a deque
 * of titles as the work stack. metodo3 and metodo4 share linksFrom, which asks present whether a
 * title was already found. The -1 for an empty archive is returned before any iterator is
 * dereferenced.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <iterator>
#include <list>
#include <string>

typedef std::list<Album>::const_iterator Pos;
typedef std::deque<std::string> Names;

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    Pos top = content.begin();
    int topAlbums = 0;
    for (Pos p = content.begin(); p != content.end(); ++p) {
        int albums = 0;
        for (Pos q = content.begin(); q != content.end(); ++q)
            if (q->getAutore() == p->getAutore())
                ++albums;
        // Only a strictly larger count moves top, so it rests on the first album of the winning
        // author, and on a tie the author met first wins.
        if (albums > topAlbums) {
            topAlbums = albums;
            top = p;
        }
    }

    int total = 0;
    // nothing by this author comes before its first album
    for (Pos p = top; p != content.end(); ++p)
        if (p->getAutore() == top->getAutore())
            total += p->getPrezzo();
    return total;
}

static bool lowerPrice(const Album& a, const Album& b) { return a.getPrezzo() < b.getPrezzo(); }

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    // Sorting a copy leaves content in archive order, which metodo1 uses for ties and metodo4 for
    // its starting album.
    std::list<Album> dup(content);
    dup.sort(lowerPrice);
    Pos mid = dup.begin();
    std::advance(mid, dup.size() / 2);
    return mid->getPrezzo();
}

// Recursive linear search that checks one name and passes on the rest, so its depth grows with the
// names before the match. An empty range gives false.
static bool present(const Names& names, Names::const_iterator from, const std::string& s) {
    if (from == names.end())
        return false;
    if (*from == s)
        return true;
    return present(names, std::next(from), s);
}

static int linksFrom(const std::list<Album>& albums, const std::string& origin) {
    Names got;
    Names todo(1, origin);
    while (!todo.empty()) {
        std::string name = todo.front();
        todo.pop_front();
        for (Pos p = albums.begin(); p != albums.end(); ++p) {
            // Several albums may bear the same title, so the scan goes on after a match and
            // follows the links of each.
            if (p->getTitolo() == name && !present(got, got.begin(), p->getCollegamentoA())) {
                got.push_back(p->getCollegamentoA());
                todo.push_front(p->getCollegamentoA());
            }
        }
    }
    return (int)got.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    std::list<std::string> starts;
    for (Pos p = content.begin(); p != content.end(); ++p)
        starts.push_back(p->getTitolo());
    // Puts equal titles side by side so that unique can drop them; a repeated title would only
    // repeat the same walk.
    starts.sort();
    starts.unique();

    int most = -1;
    for (std::list<std::string>::const_iterator s = starts.begin(); s != starts.end(); s = std::next(s)) {
        int k = linksFrom(content, *s);
        if (k > most)
            most = k;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return linksFrom(content, content.begin()->getTitolo());
}
