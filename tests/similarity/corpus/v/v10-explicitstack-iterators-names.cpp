/*
 * Runs the four album queries with plain loops over list iterators and no lookup tables. Counts
 * are recomputed by scanning the whole list for each candidate, which is simple but quadratic for
 * the author and price queries. Both link queries go through reachFrom. The helpers topAlbum and
 * middlePrice need at least one album, which the public methods ensure by returning -1 early.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <set>
#include <stack>
#include <string>

using Pos = std::list<Album>::const_iterator;

// albums in [p, stop) by the author
static int byAuthor(Pos p, Pos stop, const std::string& who) {
    int n = 0;
    // The conditional binds tighter than +=, so what is added is 1 or 0.
    for (; p != stop; ++p) n += p->getAutore() == who ? 1 : 0;
    return n;
}

static int paidTo(Pos p, Pos stop, const std::string& who) {
    int s = 0;
    for (; p != stop; ++p) s += p->getAutore() == who ? p->getPrezzo() : 0;
    return s;
}

// earliest album whose author has the most albums
static Pos topAlbum(Pos first, Pos stop) {
    Pos win = first;
    // std::next(first) would step past the end of an empty range. Strict > keeps the earlier album
    // when authors tie.
    for (Pos p = std::next(first); p != stop; ++p)
        if (byAuthor(first, stop, p->getAutore()) > byAuthor(first, stop, win->getAutore())) win = p;
    return win;
}

static int lessThan(Pos p, Pos stop, int v) {
    int n = 0;
    for (; p != stop; ++p) n += p->getPrezzo() < v ? 1 : 0;
    return n;
}
static int sameAs(Pos p, Pos stop, int v) {
    int n = 0;
    for (; p != stop; ++p) n += p->getPrezzo() == v ? 1 : 0;
    return n;
}

static int middlePrice(Pos first, Pos stop, int k) {
    Pos p = first;
    // Has no end test because k is half the size, hence a valid sorted position, and some price
    // must cover it. For 3, 8 with k = 1, price 3 covers only position 0, so 8 is returned.
    while (true) {
        int lo = lessThan(first, stop, p->getPrezzo());
        if (lo <= k && k < lo + sameAs(first, stop, p->getPrezzo())) return p->getPrezzo();
        ++p;
    }
}

// depth-first over titles, the pending ones kept on a stack
static int reachFrom(Pos first, Pos stop, const std::string& title) {
    std::set<std::string> seen;
    std::stack<std::string> todo;
    todo.push(title);
    while (!todo.empty()) {
        std::string t = todo.top();
        todo.pop();
        // insert reports whether the target is new, so each title is pushed at most once after the
        // start and cycles terminate.
        for (Pos p = first; p != stop; ++p)
            if (p->getTitolo() == t && seen.insert(p->getCollegamentoA()).second) todo.push(p->getCollegamentoA());
    }
    return static_cast<int>(seen.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    Pos win = topAlbum(content.cbegin(), content.cend());
    return paidTo(content.cbegin(), content.cend(), win->getAutore());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    return middlePrice(content.cbegin(), content.cend(), static_cast<int>(content.size() / 2));
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int most = 0;
    for (Pos p = content.cbegin(); p != content.cend(); ++p) {
        int r = reachFrom(content.cbegin(), content.cend(), p->getTitolo());
        if (r > most) most = r;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachFrom(content.cbegin(), content.cend(), content.front().getTitolo());
}
