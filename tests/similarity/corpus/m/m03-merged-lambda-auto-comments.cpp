/*
 * Derives four numbers from the album list with a recursive left fold and a few small lambdas.
 * statsOf gathers an author's album count and total price together, so metodo1 can return the
 * leader's money without another pass. metodo2 sorts the prices and takes the middle one. metodo3
 * and metodo4 turn the albums into a title-to-links graph and ask reach for the size of the
 * closure, from all titles or from the first. An empty list yields -1 everywhere.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Albums = std::vector<Album>;
using Titles = std::set<std::string>;
using Graph = std::map<std::string, Titles>;

const Albums toVector(const std::list<Album>& xs) { return Albums(xs.begin(), xs.end()); }

/* fold, left to right, starting at index i */
template <typename Acc>
Acc foldFrom(const Albums& xs, const size_t i, Acc acc,
             const std::function<Acc(Acc, const Album&)>& step) {
    return i == xs.size() ? acc : foldFrom(xs, i + 1, step(std::move(acc), xs[i]), step);
}

/* one pass gives both numbers for an author: (albums, money) */
std::pair<int, int> statsOf(const Albums& xs, const std::string& who) {
    // Two matching albums priced 10 and 20 take the pair from (0,0) to (1,10) and (2,30); other
    // authors pass it on unchanged.
    return foldFrom<std::pair<int, int>>(xs, 0, {0, 0}, [&who](const std::pair<int, int> acc, const Album& a) {
        return a.getAutore() == who ? std::make_pair(acc.first + 1, acc.second + a.getPrezzo()) : acc;
    });
}

/* pivot first, smaller ones left, the others right */
std::vector<int> qsort(const std::vector<int>& xs) {
    if (xs.empty()) return xs;
    const auto pivot = xs.front();
    std::vector<int> lo, hi;
    // Duplicates of the pivot go right, so none are lost; {3,1,3,2} comes out as 1,2,3,3.
    for (size_t i = 1; i < xs.size(); ++i) (xs[i] < pivot ? lo : hi).push_back(xs[i]);
    auto out = qsort(lo);
    out.push_back(pivot);
    const auto rest = qsort(hi);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

const Graph graphOf(const Albums& xs) {
    return foldFrom<Graph>(xs, 0, Graph{}, [](Graph g, const Album& a) {
        g[a.getTitolo()].insert(a.getCollegamentoA());
        return g;
    });
}

/* size of what is reached from start: the walk recurses on the todo list */
int reach(const Graph& g, const std::string& start) {
    const auto next = [&g](const std::string& t) {
        const auto found = g.find(t);
        // Both branches produce a set by value, so a title without albums simply has no
        // successors.
        return found == g.end() ? Titles{} : found->second;
    };
    // Held in a std::function because a lambda cannot call itself by its own auto name. It
    // captures itself by reference, so it must not outlive this call.
    const std::function<Titles(const std::vector<std::string>&, size_t, const Titles&)> go =
        [&](const std::vector<std::string>& todo, const size_t head, const Titles& seen) -> Titles {
        if (head == todo.size()) return seen;
        // Plain auto drops the const reference, making these copies that can be extended while the
        // caller's values stay as they were.
        auto todo2 = todo;
        auto seen2 = seen;
        for (const auto& t : next(todo[head]))
            if (seen2.insert(t).second) todo2.push_back(t);
        // A title is appended only when new to the set, so a cycle stops adding work and `head`
        // catches up with the end.
        return go(todo2, head + 1, seen2);
    };
    return static_cast<int>(go({start}, 0, Titles{}).size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    const auto xs = toVector(content);
    if (xs.empty()) return -1;
    /* carry the whole stats of the leader, not just its name */
    struct Best { int n; int money; };
    // The first album always beats the -1 seed, and equal counts later do not replace it, so ties
    // go to the author listed first.
    const auto best = foldFrom<Best>(xs, 0, Best{-1, 0}, [&xs](const Best b, const Album& a) {
        const auto s = statsOf(xs, a.getAutore());
        return s.first > b.n ? Best{s.first, s.second} : b;
    });
    return best.money;
}

int ArchivioMusicale::metodo2() {
    const auto xs = toVector(content);
    if (xs.empty()) return -1;
    const auto prices = foldFrom<std::vector<int>>(xs, 0, {}, [](std::vector<int> ps, const Album& a) {
        ps.push_back(a.getPrezzo());
        return ps;
    });
    // Integer division picks the upper middle of an even-sized list.
    return qsort(prices)[xs.size() / 2];
}

int ArchivioMusicale::metodo3() {
    const auto xs = toVector(content);
    if (xs.empty()) return -1;
    const auto g = graphOf(xs);
    return foldFrom<int>(xs, 0, -1, [&g](const int best, const Album& a) {
        const auto r = reach(g, a.getTitolo());
        return r > best ? r : best;
    });
}

int ArchivioMusicale::metodo4() {
    const auto xs = toVector(content);
    return xs.empty() ? -1 : reach(graphOf(xs), xs.front().getTitolo());
}
