/*
 * Answers the queries with free recursive functions over a vector copy of the albums, which gives
 * them indexed access. leader, countBy and sumBy serve the author total, prices feeds msort and
 * merge for the median, and bestFrom calls reachable, which takes the size of the set built by
 * closure. The functions that step an index recurse once per album, so their depth grows with the
 * archive. Each public method returns -1 on empty content before calling them.
 */
#include "ArchivioMusicale.h"

#include <set>
#include <string>
#include <vector>

namespace {

using Albums = std::vector<Album>;
using Titles = std::set<std::string>;

Albums toVector(const std::list<Album>& l) { return Albums(l.begin(), l.end()); }

int countBy(const Albums& xs, const std::string& author, std::size_t i) {
    if (i == xs.size()) return 0;
    return (xs[i].getAutore() == author ? 1 : 0) + countBy(xs, author, i + 1);
}

int sumBy(const Albums& xs, const std::string& author, std::size_t i) {
    if (i == xs.size()) return 0;
    return (xs[i].getAutore() == author ? xs[i].getPrezzo() : 0) + sumBy(xs, author, i + 1);
}

// Index of the first album whose author has the most albums, from position i on.
std::size_t leader(const Albums& xs, std::size_t i, std::size_t best) {
    // best must already be a valid index, which is why the caller passes 1 and 0 and rules out an
    // empty vector.
    if (i == xs.size()) return best;
    const bool better = countBy(xs, xs[i].getAutore(), 0) > countBy(xs, xs[best].getAutore(), 0);
    return leader(xs, i + 1, better ? i : best);
}

// Merge sort on prices.
std::vector<int> merge(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> out;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i] <= b[j]))
            out.push_back(a[i++]);
        else
            out.push_back(b[j++]);
    }
    return out;
}

std::vector<int> msort(const std::vector<int>& xs) {
    if (xs.size() < 2) return xs;
    const auto mid = xs.begin() + static_cast<long>(xs.size() / 2);
    // For 5, 2, 9, 1 the halves come back as 2, 5 and 1, 9 and merge to 1, 2, 5, 9, whose middle
    // pick at index 2 is 5.
    return merge(msort(std::vector<int>(xs.begin(), mid)), msort(std::vector<int>(mid, xs.end())));
}

std::vector<int> prices(const Albums& xs) {
    std::vector<int> ps;
    for (const Album& a : xs) ps.push_back(a.getPrezzo());
    return ps;
}

// Depth-first closure: adds every link of `from` not yet acc, then recurses into it.
Titles closure(const Albums& xs, const std::string& from, Titles acc) {
    for (const Album& a : xs) {
        if (a.getTitolo() != from || acc.count(a.getCollegamentoA())) continue;
        acc.insert(a.getCollegamentoA());
        // With links A to B, A to C and B to C, the call for B also adds C, so the second link of
        // A is skipped and the set has 2 titles.
        acc = closure(xs, a.getCollegamentoA(), acc);
    }
    return acc;
}

int reachable(const Albums& xs, const std::string& from) {
    return static_cast<int>(closure(xs, from, Titles()).size());
}

int bestFrom(const Albums& xs, std::size_t i) {
    if (i == xs.size()) return 0;
    const int here = reachable(xs, xs[i].getTitolo());
    const int rest = bestFrom(xs, i + 1);
    return here > rest ? here : rest;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    const Albums xs = toVector(content);
    return sumBy(xs, xs[leader(xs, 1, 0)].getAutore(), 0);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    const std::vector<int> sorted = msort(prices(toVector(content)));
    return sorted[sorted.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    return bestFrom(toVector(content), 0);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachable(toVector(content), content.front().getTitolo());
}
