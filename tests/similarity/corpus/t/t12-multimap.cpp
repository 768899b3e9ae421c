/*
 * Computes the same kind of figure in four ways over content: two from prices, two from the links
 * between titles. The link queries load title-to-link pairs into a multimap, and card starts the
 * recursive closure with an empty set and returns its size. Each query builds its containers
 * afresh and returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

using LinkMap = std::multimap<std::string, std::string>;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::multimap<std::string, int> priceOf;
    for (auto& al : content) priceOf.emplace(al.getAutore(), al.getPrezzo());

    std::string argmax;
    std::size_t maxv = 0;
    // Scanning in list order with a strict comparison gives a tie to the author who appears first.
    for (auto& al : content) {
        std::size_t k = priceOf.count(al.getAutore());
        if (k > maxv) { maxv = k; argmax = al.getAutore(); }
    }
    int s = 0;
    auto [lo, hi] = priceOf.equal_range(argmax);
    for (auto e = lo; e != hi; ++e) s += e->second;
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::priority_queue<int, std::vector<int>, std::greater<>> heap;
    for (auto& al : content) heap.push(al.getPrezzo());
    // With 5 prices, 5 / 2 = 2 pops remove the two smallest, so the third smallest is returned.
    for (std::size_t r = content.size() / 2; r > 0; --r) heap.pop();
    return heap.top();
}

// f(x) = set of y with x ->+ y, by recursion over the multimap's edges.
static void closure(const LinkMap& E, const std::string& x, std::set<std::string>& S) {
    // S is shared by the whole recursion and filled before descending, so a cycle stops at the
    // first title already in it. The starting title is not inserted up front, so it counts only
    // when a link points to it.
    auto [lo, hi] = E.equal_range(x);
    for (auto e = lo; e != hi; ++e)
        if (S.insert(e->second).second) closure(E, e->second, S);
}

static int card(const LinkMap& E, const std::string& x) {
    std::set<std::string> S;
    closure(E, x, S);
    return static_cast<int>(S.size());
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkMap E;
    for (auto& al : content) E.emplace(al.getTitolo(), al.getCollegamentoA());
    int sup = -1;
    // Steps from one distinct title to the next, however many edges share the key.
    for (auto it = E.begin(); it != E.end(); it = E.upper_bound(it->first)) {
        int c = card(E, it->first);
        if (c > sup) sup = c;
    }
    return sup;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    LinkMap E;
    for (auto& al : content) E.emplace(al.getTitolo(), al.getCollegamentoA());
    return card(E, content.front().getTitolo());
}
