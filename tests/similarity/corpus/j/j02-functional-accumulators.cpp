/*
 * Computes the album queries in a functional style: helpers recurse over an index and hand an
 * accumulator to the next call, which returns it once the index reaches the end. Each query copies
 * the list to a vector first and gives -1 if that is empty. The author query feeds the leader's
 * name into a summing pass, the price query sorts and takes the middle, and the link queries share
 * one recursive walk.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Albums = std::vector<Album>;
using Titles = std::vector<std::string>;

// How many albums from position i on have this author, counted into acc.
int authorCount(const Albums& xs, const std::string& who, std::size_t i, int acc) {
    if (i == xs.size()) return acc;
    return authorCount(xs, who, i + 1, acc + (xs[i].getAutore() == who ? 1 : 0));
}

int authorTotal(const Albums& xs, const std::string& who, std::size_t i, int acc) {
    if (i == xs.size()) return acc;
    return authorTotal(xs, who, i + 1, acc + (xs[i].getAutore() == who ? xs[i].getPrezzo() : 0));
}

// The leader so far is carried along; only a strictly larger count replaces it.
std::string leader(const Albums& xs, std::size_t i, std::string best, int bestCount) {
    if (i == xs.size()) return best;
    // The count restarts from index 0 for each album, so it covers the author's whole output and
    // not just the albums from i on.
    const int c = authorCount(xs, xs[i].getAutore(), 0, 0);
    if (c > bestCount) return leader(xs, i + 1, xs[i].getAutore(), c);
    return leader(xs, i + 1, best, bestCount);
}

std::vector<int> merge(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> out;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // Once b is used up, a supplies the rest; while both have elements, the smaller front goes
        // out, with a first on equal values.
        if (j == b.size() || (i < a.size() && a[i] <= b[j])) out.push_back(a[i++]);
        else out.push_back(b[j++]);
    }
    return out;
}

std::vector<int> mergeSort(const std::vector<int>& xs) {
    if (xs.size() < 2) return xs;
    const auto mid = xs.begin() + static_cast<long>(xs.size() / 2);
    return merge(mergeSort(std::vector<int>(xs.begin(), mid)),
                 mergeSort(std::vector<int>(mid, xs.end())));
}

std::vector<int> prices(const Albums& xs, std::size_t i, std::vector<int> acc) {
    if (i == xs.size()) return acc;
    acc.push_back(xs[i].getPrezzo());
    // Moving acc passes the same growing vector along, avoiding a copy of the prices at each step.
    return prices(xs, i + 1, std::move(acc));
}

bool member(const Titles& xs, const std::string& x, std::size_t i) {
    return i < xs.size() && (xs[i] == x || member(xs, x, i + 1));
}

// The links leaving t that are not yet in seen, each once.
Titles freshLinks(const Albums& xs, const std::string& t, const Titles& seen, std::size_t i,
                  Titles acc) {
    if (i == xs.size()) return acc;
    const std::string l = xs[i].getCollegamentoA();
    // acc is searched as well as seen, since seen stays fixed during the scan and two albums may
    // share both title and link.
    if (xs[i].getTitolo() == t && !member(seen, l, 0) && !member(acc, l, 0)) acc.push_back(l);
    return freshLinks(xs, t, seen, i + 1, std::move(acc));
}

Titles concat(Titles a, const Titles& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

int reachable(const Albums& xs, const std::string& start) {
    std::function<Titles(Titles, Titles)> go = [&](Titles frontier, Titles seen) -> Titles {
        if (frontier.empty()) return seen;
        // fresh must be computed before pop_back, because freshLinks holds a reference to
        // frontier.back() while it runs.
        const Titles fresh = freshLinks(xs, frontier.back(), seen, 0, {});
        frontier.pop_back();
        // Fresh links enter both lists together. With A to B and B to A, starting at A, seen grows
        // to B, then B and A, and the result is 2.
        return go(concat(frontier, fresh), concat(seen, fresh));
    };
    return static_cast<int>(go({start}, {}).size());
}

int bestReach(const Albums& xs, std::size_t i, int acc) {
    if (i == xs.size()) return acc;
    const int r = reachable(xs, xs[i].getTitolo());
    return bestReach(xs, i + 1, r > acc ? r : acc);
}

}  // namespace

int ArchivioMusicale::metodo1() {
    const Albums xs(content.begin(), content.end());
    if (xs.empty()) return -1;
    return authorTotal(xs, leader(xs, 0, "", -1), 0, 0);
}

int ArchivioMusicale::metodo2() {
    const Albums xs(content.begin(), content.end());
    if (xs.empty()) return -1;
    const std::vector<int> sorted = mergeSort(prices(xs, 0, {}));
    // Five prices give index 2, the true middle; four also give index 2, the upper of the two
    // middle ones.
    return sorted[sorted.size() / 2];
}

int ArchivioMusicale::metodo3() {
    const Albums xs(content.begin(), content.end());
    if (xs.empty()) return -1;
    return bestReach(xs, 0, -1);
}

int ArchivioMusicale::metodo4() {
    const Albums xs(content.begin(), content.end());
    if (xs.empty()) return -1;
    return reachable(xs, xs.front().getTitolo());
}
