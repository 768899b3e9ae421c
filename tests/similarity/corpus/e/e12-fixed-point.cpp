/*
 * Answers four queries on content, with -1 when it is empty. The link queries use closure, which
 * computes the full set of reachable titles for every album title at once; one query takes the
 * largest set, the other the set of the first album. The author query gathers count, first
 * position and price total in one pass over the list, and the price query sorts a copy.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>

typedef std::set<std::string> Titles;
typedef std::map<std::string, Titles> ReachMap;

// Starts from the direct links of each title and keeps adding the links of
// what is already reached until a whole pass adds nothing.
static ReachMap closure(const std::list<Album>& albums) {
    ReachMap reach;
    for (const Album& a : albums) reach[a.getTitolo()].insert(a.getCollegamentoA());
    bool grew = true;
    // With A to B and B to C, the first pass makes A's set {B, C} and the second adds nothing. C
    // has no album, so it is counted but never becomes a key. The loop ends because sets only grow
    // and the links are finite.
    while (grew) {
        grew = false;
        for (ReachMap::iterator p = reach.begin(); p != reach.end(); ++p) {
            // Collected apart because q may be p itself when a title reaches itself, and the set
            // must not grow while it is being read.
            Titles add;
            for (const std::string& t : p->second) {
                ReachMap::const_iterator q = reach.find(t);
                if (q != reach.end()) add.insert(q->second.begin(), q->second.end());
            }
            size_t before = p->second.size();
            p->second.insert(add.begin(), add.end());
            if (p->second.size() != before) grew = true;
        }
    }
    return reach;
}

static bool byPrice(const Album& x, const Album& y) {
    return x.getPrezzo() < y.getPrezzo();
}

struct AuthorLine {
    int albums = 0;
    // Needed because the map is ordered by name and would otherwise lose the order of the list.
    int firstAt = 0;
    int total = 0;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, AuthorLine> table;
    int position = 0;
    for (const Album& a : content) {
        // A new author gets a zeroed entry here, which is why albums == 0 below marks the first
        // sighting.
        AuthorLine& line = table[a.getAutore()];
        if (line.albums == 0) line.firstAt = position;
        line.albums++;
        line.total += a.getPrezzo();
        position++;
    }
    // most albums; among equals, the one that showed up first
    const AuthorLine* best = nullptr;
    for (std::map<std::string, AuthorLine>::const_iterator p = table.begin(); p != table.end(); ++p) {
        const AuthorLine& l = p->second;
        if (best == nullptr || l.albums > best->albums ||
            (l.albums == best->albums && l.firstAt < best->firstAt))
            best = &l;
    }
    return best->total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sorting a copy keeps the order of content, on which the tie rule and the first-album query
    // depend.
    std::list<Album> copy = content;
    copy.sort(byPrice);
    std::list<Album>::const_iterator it = copy.begin();
    std::advance(it, copy.size() / 2);
    return it->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    ReachMap reach = closure(content);
    size_t best = 0;
    for (ReachMap::const_iterator p = reach.begin(); p != reach.end(); ++p)
        if (p->second.size() > best) best = p->second.size();
    return static_cast<int>(best);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return static_cast<int>(closure(content)[content.front().getTitolo()].size());
}
