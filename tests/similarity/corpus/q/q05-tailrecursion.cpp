/*
 * Computes the four queries with functions that call themselves on the next iterator and pass an
 * accumulator along. The author query first finds the leader and then sums that name's prices; the
 * median query collects prices before selecting one. For links, walk alternates with expand until
 * no title is pending, and bestWalk repeats this from each album. The empty list is handled up
 * front with -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using Iter = std::list<Album>::const_iterator;

static int pricesOf(Iter it, Iter end, const std::string& who, int acc) {
    if (it == end) return acc;
    // acc grows only for matching albums and is otherwise passed on unchanged, so a name with no
    // albums returns the initial value.
    return pricesOf(std::next(it), end, who, it->getAutore() == who ? acc + it->getPrezzo() : acc);
}

static int albumsOf(Iter it, Iter end, const std::string& who, int acc) {
    if (it == end) return acc;
    return albumsOf(std::next(it), end, who, it->getAutore() == who ? acc + 1 : acc);
}

// first stays at the list's beginning so that albumsOf counts all albums, not only those from it
// onwards.
static std::string leaderOf(Iter it, Iter first, Iter end, std::string leader, int leaderAlbums) {
    if (it == end) return leader;
    int mine = albumsOf(first, end, it->getAutore(), 0);
    // With leaderAlbums starting at -1 the first author is accepted; later ones must have strictly
    // more albums.
    if (mine > leaderAlbums) return leaderOf(std::next(it), first, end, it->getAutore(), mine);
    return leaderOf(std::next(it), first, end, leader, leaderAlbums);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string leader = leaderOf(content.begin(), content.begin(), content.end(), "", -1);
    return pricesOf(content.begin(), content.end(), leader, 0);
}

// The vector is moved from call to call, so the prices stay in list order and are not copied at
// each step.
static std::vector<int> collectPrices(Iter it, Iter end, std::vector<int> acc) {
    if (it == end) return acc;
    acc.push_back(it->getPrezzo());
    return collectPrices(std::next(it), end, std::move(acc));
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices = collectPrices(content.begin(), content.end(), {});
    // After this call only the middle position is guaranteed to hold its sorted value. For 7, 1,
    // 5, 3 that is index 2, value 5.
    std::nth_element(prices.begin(), prices.begin() + prices.size() / 2, prices.end());
    return prices[prices.size() / 2];
}

// One expansion: every album titled `title` adds its link if it is new.
static std::vector<std::string> expand(Iter it, Iter end, const std::string& title,
                                       std::set<std::string>& seen,
                                       std::vector<std::string> acc) {
    if (it == end) return acc;
    // Checking the title before inserting matters: reversed, links from unrelated albums would
    // enter seen and inflate the count.
    if (it->getTitolo() == title && seen.insert(it->getCollegamentoA()).second)
        acc.push_back(it->getCollegamentoA());
    return expand(std::next(it), end, title, seen, std::move(acc));
}

// Each name is queued only when it first enters seen, so pending empties even if links form a
// loop. From A with A to B and B to A, seen ends as B and A, giving 2.
static int walk(const std::list<Album>& albums, std::vector<std::string> pending,
                std::set<std::string> seen) {
    if (pending.empty()) return static_cast<int>(seen.size());
    std::string title = pending.back();
    pending.pop_back();
    // seen is updated by reference inside expand, while pending is moved in and replaced by the
    // returned vector.
    pending = expand(albums.begin(), albums.end(), title, seen, std::move(pending));
    return walk(albums, std::move(pending), std::move(seen));
}

static int bestWalk(const std::list<Album>& albums, Iter it, int acc) {
    if (it == albums.end()) return acc;
    // The braces build a one-title pending list and an empty seen set, so no marks carry over
    // between starts.
    return bestWalk(albums, std::next(it), std::max(acc, walk(albums, {it->getTitolo()}, {})));
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return bestWalk(content, content.begin(), -1);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return walk(content, {content.front().getTitolo()}, {});
}
