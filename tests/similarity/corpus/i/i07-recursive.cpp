/*
 * Walks the album list purely by recursion, passing iterators and running results down as
 * arguments. The author query finds a leader and then sums that author's prices; the price query
 * copies prices into a vector and selects the middle one; the link queries fill a shared set of
 * reached titles. Each public query tests for an empty list before starting a helper.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

using Iter = std::list<Album>::const_iterator;

// Albums from `it` to `end` whose author is `who`.
static int countBy(Iter it, Iter end, const std::string& who) {
    if (it == end) return 0;
    return (it->getAutore() == who ? 1 : 0) + countBy(std::next(it), end, who);
}

static int sumBy(Iter it, Iter end, const std::string& who) {
    if (it == end) return 0;
    return (it->getAutore() == who ? it->getPrezzo() : 0) + sumBy(std::next(it), end, who);
}

// The leading author among [it, end), given the leader of the albums before `it`.
static std::string leader(Iter it, Iter end, Iter all, std::string best, int bestCount) {
    if (it == end) return best;
    // Counting starts from all, not from it, so albums already passed are included. For authors X,
    // Y, Y the lead goes from X with 1 to Y with 2.
    const int c = countBy(all, end, it->getAutore());
    if (c > bestCount) return leader(std::next(it), end, all, it->getAutore(), c);
    return leader(std::next(it), end, all, best, bestCount);
}

static void collectPrices(Iter it, Iter end, std::vector<int>& out) {
    if (it == end) return;
    out.push_back(it->getPrezzo());
    collectPrices(std::next(it), end, out);
}

// Lomuto partition of v[lo..hi] around v[hi], written as a recursion over i.
static int partition(std::vector<int>& v, int i, int hi, int store) {
    if (i == hi) {
        // The pivot goes between the smaller values and the rest. For 5, 2, 8, 4 this leaves 2, 4,
        // 8, 5 and returns 1.
        std::swap(v[store], v[hi]);
        return store;
    }
    if (v[i] < v[hi]) {
        std::swap(v[i], v[store]);
        return partition(v, i + 1, hi, store + 1);
    }
    return partition(v, i + 1, hi, store);
}

// The k-th smallest value of v[lo..hi].
static int quickselect(std::vector<int>& v, int lo, int hi, int k) {
    if (lo == hi) return v[lo];
    const int p = partition(v, lo, hi, lo);
    if (k == p) return v[p];
    // The pivot at p is in its final sorted place, so it is left out of both sides and the range
    // shrinks with each call.
    if (k < p) return quickselect(v, lo, p - 1, k);
    return quickselect(v, p + 1, hi, k);
}

static void follow(Iter it, Iter end, Iter all, const std::string& title,
                   std::set<std::string>& reached) {
    if (it == end) return;
    if (it->getTitolo() == title) {
        const std::string next = it->getCollegamentoA();
        // The insert comes before the nested walk, so a cycle finds its title already present and
        // stops. The nested call restarts at the head because the linked title may stand anywhere
        // in the list.
        if (reached.insert(next).second) follow(all, end, all, next, reached);
    }
    // The walk carries on after a match, since several albums may share a title and each adds its
    // own link.
    follow(std::next(it), end, all, title, reached);
}

static int reach(const std::list<Album>& albums, const std::string& title) {
    std::set<std::string> reached;
    follow(albums.begin(), albums.end(), albums.begin(), title, reached);
    return static_cast<int>(reached.size());
}

static int bestReach(Iter it, const std::list<Album>& albums) {
    // The -1 is only a floor for the comparison: any album reaches at least the title it links to.
    if (it == albums.end()) return -1;
    const int here = reach(albums, it->getTitolo());
    const int rest = bestReach(std::next(it), albums);
    return here > rest ? here : rest;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const std::string who = leader(content.begin(), content.end(), content.begin(), "", -1);
    return sumBy(content.begin(), content.end(), who);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    collectPrices(content.begin(), content.end(), prices);
    const int n = static_cast<int>(prices.size());
    return quickselect(prices, 0, n - 1, n / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return bestReach(content.begin(), content);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reach(content, content.front().getTitolo());
}
