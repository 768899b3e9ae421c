/*
 * Expresses the album queries purely through recursion, one list step per call, so stack depth
 * grows with the list. Most helpers take a moving position plus the start of the whole list, as
 * their totals must not shrink while the position advances. For links, visit scans the list and
 * follow restarts that scan from a new title. The public methods handle the empty list before any
 * helper runs.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <set>
#include <string>

using It = std::list<Album>::const_iterator;

// number of albums in [it, end) by the author
static int albumsBy(It it, It end, const std::string& author) {
    if (it == end) return 0;
    return (it->getAutore() == author ? 1 : 0) + albumsBy(std::next(it), end, author);
}

static int priceOf(It it, It end, const std::string& author) {
    if (it == end) return 0;
    return (it->getAutore() == author ? it->getPrezzo() : 0) + priceOf(std::next(it), end, author);
}

// earliest album in [it, end) whose author has the most albums in [all, end)
static It leader(It it, It end, It all) {
    if (std::next(it) == end) return it;
    It rest = leader(std::next(it), end, all);
    return albumsBy(all, end, it->getAutore()) >= albumsBy(all, end, rest->getAutore()) ? it : rest;
}

// number of prices in [it, end) strictly below p, and equal to p
static int below(It it, It end, int p) {
    if (it == end) return 0;
    return (it->getPrezzo() < p ? 1 : 0) + below(std::next(it), end, p);
}
static int equalTo(It it, It end, int p) {
    if (it == end) return 0;
    return (it->getPrezzo() == p ? 1 : 0) + equalTo(std::next(it), end, p);
}

// the price whose sorted positions cover k
static int middle(It it, It begin, It end, int k) {
    int lo = below(begin, end, it->getPrezzo());
    if (lo <= k && k < lo + equalTo(begin, end, it->getPrezzo())) return it->getPrezzo();
    return middle(std::next(it), begin, end, k);
}

// visits every link leaving `title`, adding new targets to `seen`
static void visit(It it, It end, It all, const std::string& title, std::set<std::string>& seen);

static void follow(It all, It end, const std::string& title, std::set<std::string>& seen) {
    visit(all, end, all, title, seen);
}

static void visit(It it, It end, It all, const std::string& title, std::set<std::string>& seen) {
    if (it == end) return;
    // The target is inserted before it is followed, so a cycle finds it already in seen and the
    // recursion ends.
    if (it->getTitolo() == title && seen.insert(it->getCollegamentoA()).second)
        follow(all, end, it->getCollegamentoA(), seen);
    visit(std::next(it), end, all, title, seen);
}

// title is not put in seen here, so it counts only if a link points back to it.
static int reachable(It all, It end, const std::string& title) {
    std::set<std::string> seen;
    follow(all, end, title, seen);
    return static_cast<int>(seen.size());
}

static int best(It it, It end, It all) {
    if (it == end) return 0;
    int here = reachable(all, end, it->getTitolo());
    // The empty tail gives 0, which cannot beat a real album, since its own link makes at least
    // one title reachable.
    int rest = best(std::next(it), end, all);
    return here > rest ? here : rest;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    It top = leader(content.cbegin(), content.cend(), content.cbegin());
    return priceOf(content.cbegin(), content.cend(), top->getAutore());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    return middle(content.cbegin(), content.cbegin(), content.cend(), static_cast<int>(content.size() / 2));
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return best(content.cbegin(), content.cend(), content.cbegin());
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachable(content.cbegin(), content.cend(), content.front().getTitolo());
}
