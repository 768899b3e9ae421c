/*
 * Computes the album figures with hand-written generic loops that take a range and field
 * extractors. The most common artist feeds a second pass that totals costs, the middle price comes
 * from a selection sort cut short, and link counts come from a recursive search that gathers
 * distinct targets in a set. Emptiness is handled in the public methods, which return -1; modeOf
 * and median need at least one element for their results to be usable. The list itself is only
 * read, since sorting is done on a copy.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// Field extractors for the generic code.
struct GetArtist {
    std::string operator()(const Album& a) const { return a.getAutore(); }
};
struct GetCost {
    int operator()(const Album& a) const { return a.getPrezzo(); }
};
struct GetName {
    std::string operator()(const Album& a) const { return a.getTitolo(); }
};
struct GetTarget {
    std::string operator()(const Album& a) const { return a.getCollegamentoA(); }
};

// Earliest element whose field value is the most common one.
template <typename Iter, typename Field>
Iter modeOf(Iter begin, Iter end, Field field) {
    Iter winner = begin;
    long winnerHits = 0;
    for (Iter i = begin; i != end; ++i) {
        // The value is fetched once per outer step, then compared with every element including
        // itself, so hits is at least 1 and the first element always replaces the initial zero.
        const auto f = field(*i);
        long hits = 0;
        for (Iter j = begin; j != end; ++j)
            if (field(*j) == f)
                ++hits;
        // With artists A, B, B, A both reach 2 hits, and the strict test keeps the iterator at the
        // first A.
        if (hits > winnerHits) {
            winnerHits = hits;
            winner = i;
        }
    }
    return winner;
}

// Total of amount(x) for the x with field(x) == match.
template <typename Iter, typename Field, typename Amount, typename M>
int totalFor(Iter begin, Iter end, Field field, Amount amount, const M& match) {
    int total = 0;
    for (; begin != end; ++begin)
        if (field(*begin) == match)
            total += amount(*begin);
    return total;
}

// The amount at index n/2 once ordered by `before`: a selection sort that
// stops as soon as that index is in place.
template <typename Iter, typename Amount, typename Before = std::less<int>>
int median(Iter begin, Iter end, Amount amount, Before before = Before()) {
    std::vector<int> xs;
    for (; begin != end; ++begin)
        xs.push_back(amount(*begin));
    const std::size_t half = xs.size() / 2;
    // Each pass fixes position i for good, so passes 0 to half are enough. For 30, 10, 20 half is
    // 1: the passes give 10, 30, 20 and then 10, 20, 30, and xs[1] is 20.
    for (std::size_t i = 0; i <= half; ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < xs.size(); ++j)
            if (before(xs[j], xs[smallest]))
                smallest = j;
        const int tmp = xs[i];
        xs[i] = xs[smallest];
        xs[smallest] = tmp;
    }
    return xs[half];
}

// Puts in `got` every node reachable from `at` by following links.
template <typename Iter, typename From, typename To>
void follow(Iter begin, Iter end, From from, To to, const std::string& at,
            std::set<std::string>& got) {
    // Every level rescans the whole range, because several albums may share the title `at` and
    // each contributes a target. A target already in `got` is not followed again, which bounds the
    // recursion to one call per distinct target.
    for (Iter i = begin; i != end; ++i)
        if (from(*i) == at && got.insert(to(*i)).second)
            follow(begin, end, from, to, to(*i), got);
}

// A fresh set per call keeps the counts of different start titles independent.
template <typename Iter>
int reachable(Iter begin, Iter end, const std::string& at) {
    std::set<std::string> got;
    follow(begin, end, GetName(), GetTarget(), at, got);
    return static_cast<int>(got.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    const auto top = modeOf(content.begin(), content.end(), GetArtist());
    return totalFor(content.begin(), content.end(), GetArtist(), GetCost(), top->getAutore());
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    return median(content.begin(), content.end(), GetCost());
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    // Any real count is at least 1, since the album's own link target is always collected, so -1
    // never survives the loop.
    int most = -1;
    for (auto i = content.begin(); i != content.end(); ++i) {
        const int r = reachable(content.begin(), content.end(), i->getTitolo());
        if (r > most)
            most = r;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachable(content.begin(), content.end(), content.front().getTitolo());
}
