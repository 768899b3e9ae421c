/*
 * Computes four results from the album list by recursion over immutable values, passing changed
 * copies along instead of updating shared state. toVector gives indexed access, and foldFrom then
 * drives the counting, summing, price collection and graph building. metodo1 and metodo2 deal with
 * authors and prices, while metodo3 and metodo4 measure how many titles can be reached through
 * links. Each returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Albums = std::vector<Album>;
using Titles = std::set<std::string>;

const Albums toVector(const std::list<Album>& xs) { return Albums(xs.begin(), xs.end()); }

// foldl over a vector, from index i, with an accumulator
template <typename Acc>
Acc foldFrom(const Albums& xs, const size_t i, Acc acc,
             const std::function<Acc(Acc, const Album&)>& step) {
    // The stop test comes before xs[i] is read, so an empty vector returns the seed untouched.
    // Stack depth grows with the number of albums.
    return i == xs.size() ? acc : foldFrom(xs, i + 1, step(std::move(acc), xs[i]), step);
}

int countBy(const Albums& xs, const std::string& who) {
    return foldFrom<int>(xs, 0, 0, [&who](const int n, const Album& a) {
        return a.getAutore() == who ? n + 1 : n;
    });
}

int sumBy(const Albums& xs, const std::string& who) {
    return foldFrom<int>(xs, 0, 0, [&who](const int s, const Album& a) {
        return a.getAutore() == who ? s + a.getPrezzo() : s;
    });
}

// quicksort as in the textbook: smaller ++ [pivot] ++ the rest
std::vector<int> qsort(const std::vector<int>& xs) {
    // The recursion ends here, and the check must precede front(), which needs an element.
    if (xs.empty()) return xs;
    const int pivot = xs.front();
    std::vector<int> lo, hi;
    // The pivot at index 0 is skipped and put back once between the halves, so the parts shrink on
    // each call and the length is kept.
    for (size_t i = 1; i < xs.size(); ++i) (xs[i] < pivot ? lo : hi).push_back(xs[i]);
    std::vector<int> out = qsort(lo);
    out.push_back(pivot);
    const std::vector<int> rest = qsort(hi);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

using Graph = std::map<std::string, Titles>;

// title -> the links of every album that carries it
const Graph graphOf(const Albums& xs) {
    return foldFrom<Graph>(xs, 0, Graph{}, [](Graph g, const Album& a) {
        // The set merges repeated links, while albums sharing a title pool their different ones.
        g[a.getTitolo()].insert(a.getCollegamentoA());
        return g;
    });
}

const Titles next(const Graph& g, const std::string& t) {
    const auto found = g.find(t);
    return found == g.end() ? Titles{} : found->second;
}

// go todo seen: expand the head of todo, keep what is new, recurse on the rest
const Titles go(const Graph& g, const std::vector<std::string>& todo, const size_t head,
                const Titles& seen) {
    if (head == todo.size()) return seen;
    std::vector<std::string> todo2 = todo;
    Titles seen2 = seen;
    for (const std::string& t : next(g, todo[head]))
        if (seen2.insert(t).second) todo2.push_back(t);
    return go(g, todo2, head + 1, seen2);
}

int reach(const Graph& g, const std::string& start) {
    // `seen` begins empty rather than holding `start`, so the start is counted only when a link
    // leads to it.
    return static_cast<int>(go(g, {start}, 0, Titles{}).size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    const Albums xs = toVector(content);
    if (xs.empty()) return -1;
    struct Best { std::string who; int n; };
    // countBy rescans the whole vector for each album, which makes this quadratic. The strict
    // comparison keeps the earliest author when counts are equal.
    const Best best = foldFrom<Best>(xs, 0, Best{"", -1}, [&xs](const Best b, const Album& a) {
        const int n = countBy(xs, a.getAutore());
        return n > b.n ? Best{a.getAutore(), n} : b;
    });
    return sumBy(xs, best.who);
}

int ArchivioMusicale::metodo2() {
    const Albums xs = toVector(content);
    if (xs.empty()) return -1;
    const std::vector<int> prices = foldFrom<std::vector<int>>(
        xs, 0, {}, [](std::vector<int> ps, const Album& a) {
            ps.push_back(a.getPrezzo());
            return ps;
        });
    // The empty check above guarantees a valid index; one album gives index 0, four give index 2.
    return qsort(prices)[xs.size() / 2];
}

int ArchivioMusicale::metodo3() {
    const Albums xs = toVector(content);
    if (xs.empty()) return -1;
    const Graph g = graphOf(xs);
    // Starting at -1 lets even a result of 0 replace the seed.
    return foldFrom<int>(xs, 0, -1, [&g](const int best, const Album& a) {
        const int r = reach(g, a.getTitolo());
        return r > best ? r : best;
    });
}

int ArchivioMusicale::metodo4() {
    const Albums xs = toVector(content);
    return xs.empty() ? -1 : reach(graphOf(xs), xs.front().getTitolo());
}
