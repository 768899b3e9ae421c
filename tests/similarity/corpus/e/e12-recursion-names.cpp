/*
 * Produces four answers from content, each -1 when there are no albums. closeLinks seeds a map
 * with the direct links of each title and hands it to extend, which enlarges it in place until
 * every set is complete; the two link queries then only read set sizes. The author query uses a
 * tally per author, and the price query a sorted copy.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>

typedef std::set<std::string> Names;
typedef std::map<std::string, Names> Closure;

// One pass adds to each title the links of what it reaches already; the
// passes go on, one call each, until one adds nothing.
static void extend(Closure& reach) {
    bool changed = false;
    for (Closure::iterator p = reach.begin(); p != reach.end(); ++p) {
        // Filled first and merged after the loop, so the set being read stays fixed even if the
        // title reaches itself.
        Names extra;
        for (const std::string& t : p->second) {
            // find is used rather than the index operator, which would add keys for titles without
            // an album.
            Closure::const_iterator q = reach.find(t);
            if (q != reach.end()) extra.insert(q->second.begin(), q->second.end());
        }
        size_t old = p->second.size();
        p->second.insert(extra.begin(), extra.end());
        if (p->second.size() != old) changed = true;
    }
    // The recursion stops because a further call needs at least one set to have grown, and there
    // are finitely many links. Going from A to B to C takes two calls: the first gives A the title
    // C, the second finds no change.
    if (changed) extend(reach);
}

static Closure closeLinks(const std::list<Album>& albums) {
    Closure reach;
    for (const Album& a : albums) reach[a.getTitolo()].insert(a.getCollegamentoA());
    extend(reach);
    return reach;
}

static bool cheaper(const Album& x, const Album& y) {
    return x.getPrezzo() < y.getPrezzo();
}

struct Artist {
    int count = 0;
    // List position of the artist's first album, used to break ties since the map is sorted by
    // name.
    int first = 0;
    int sum = 0;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, Artist> artists;
    int index = 0;
    for (const Album& a : content) {
        Artist& ar = artists[a.getAutore()];
        // Must be tested before count is raised, or the first position would never be recorded.
        if (ar.count == 0) ar.first = index;
        ar.count++;
        ar.sum += a.getPrezzo();
        index++;
    }
    const Artist* winner = nullptr;
    for (std::map<std::string, Artist>::const_iterator p = artists.begin(); p != artists.end(); ++p) {
        const Artist& ar = p->second;
        if (winner == nullptr || ar.count > winner->count ||
            (ar.count == winner->count && ar.first < winner->first))
            winner = &ar;
    }
    return winner->sum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<Album> sorted = content;
    sorted.sort(cheaper);
    std::list<Album>::const_iterator it = sorted.begin();
    // Moves forward size / 2 steps, which stays before the end for a non-empty list: 0 steps for
    // one album, 1 for two.
    std::advance(it, sorted.size() / 2);
    return it->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Closure reach = closeLinks(content);
    size_t most = 0;
    for (Closure::const_iterator p = reach.begin(); p != reach.end(); ++p)
        if (p->second.size() > most) most = p->second.size();
    return static_cast<int>(most);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return static_cast<int>(closeLinks(content)[content.front().getTitolo()].size());
}
