/*
 * Computes the album queries with local lambdas that recurse over an index and pass their partial
 * result along. Each query works on a vector copy of the list and gives -1 when it is empty. The
 * author and price queries define their helpers inside the method, while the two link queries
 * share a static function that walks the links from a given title.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <string>
#include <vector>

typedef std::vector<Album> AlbumVec;
typedef std::vector<std::string> StrVec;
typedef std::vector<int> IntVec;

int ArchivioMusicale::metodo1() {
    const AlbumVec xs(content.begin(), content.end());
    if (!xs.empty()) {
        // std::function gives the lambda a declared type, so its body can call itself by name;
        // with plain auto the type would not be known yet there.
        std::function<int(const std::string&, std::size_t, int)> count =
            [&](const std::string& who, std::size_t i, int acc) -> int {
            if (i != xs.size()) return count(who, i + 1, acc + (xs[i].getAutore() == who ? 1 : 0));
            return acc;
        };
        std::function<int(const std::string&, std::size_t, int)> total =
            [&](const std::string& who, std::size_t i, int acc) -> int {
            if (i != xs.size())
                return total(who, i + 1, acc + (xs[i].getAutore() == who ? xs[i].getPrezzo() : 0));
            return acc;
        };
        std::function<std::string(std::size_t, std::string, int)> lead =
            [&](std::size_t i, std::string best, int bestCount) -> std::string {
            if (i == xs.size()) return best;
            auto c = count(xs[i].getAutore(), 0, 0);
            // An equal count keeps the current best, so the author listed first wins a tie.
            if (c <= bestCount) return lead(i + 1, best, bestCount);
            return lead(i + 1, xs[i].getAutore(), c);
        };
        // lead runs first and yields the name; total then adds up that author's prices from index
        // 0.
        return total(lead(0, "", -1), 0, 0);
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    const AlbumVec xs(content.begin(), content.end());
    if (!xs.empty()) {
        auto merge = [](const IntVec& a, const IntVec& b) {
            IntVec out;
            std::size_t i = 0, j = 0;
            while (i < a.size() || j < b.size()) {
                // b supplies the next value only if a is used up or its front is strictly larger.
                // In the other branch a still has an element, so a[i++] stays in range.
                if (j != b.size() && (i == a.size() || a[i] > b[j])) out.push_back(b[j++]);
                else out.push_back(a[i++]);
            }
            return out;
        };
        std::function<IntVec(const IntVec&)> msort = [&](const IntVec& v) -> IntVec {
            // Each half of two or more elements is smaller than v, so the recursion reaches sizes
            // of one or less and stops.
            if (v.size() >= 2) {
                auto mid = v.begin() + static_cast<long>(v.size() / 2);
                return merge(msort(IntVec(v.begin(), mid)), msort(IntVec(mid, v.end())));
            }
            return v;
        };
        std::function<IntVec(std::size_t, IntVec)> collect = [&](std::size_t i, IntVec acc) -> IntVec {
            if (i == xs.size()) return acc;
            acc.push_back(xs[i].getPrezzo());
            return collect(i + 1, std::move(acc));
        };
        auto sorted = msort(collect(0, {}));
        return sorted[sorted.size() / 2];
    }
    return -1;
}

static int reach(const AlbumVec& xs, const std::string& start) {
    std::function<bool(const StrVec&, const std::string&, std::size_t)> member =
        [&](const StrVec& v, const std::string& x, std::size_t i) {
            return i < v.size() && (v[i] == x || member(v, x, i + 1));
        };
    std::function<StrVec(const std::string&, const StrVec&, std::size_t, StrVec)> fresh =
        [&](const std::string& t, const StrVec& seen, std::size_t i, StrVec acc) -> StrVec {
        if (i == xs.size()) return acc;
        auto l = xs[i].getCollegamentoA();
        // Two albums with the same title and link would add it twice if only seen were checked, as
        // seen is not updated until this scan ends.
        if (xs[i].getTitolo() == t && !member(seen, l, 0) && !member(acc, l, 0)) acc.push_back(l);
        return fresh(t, seen, i + 1, std::move(acc));
    };
    // a is taken by value, so the caller's list is left as it was and the extended copy is
    // returned.
    auto join = [](StrVec a, const StrVec& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::function<StrVec(StrVec, StrVec)> go = [&](StrVec frontier, StrVec seen) -> StrVec {
        if (!frontier.empty()) {
            // The last title is expanded before it is popped, because fresh reads it by reference.
            auto f = fresh(frontier.back(), seen, 0, {});
            frontier.pop_back();
            return go(join(frontier, f), join(seen, f));
        }
        return seen;
    };
    return static_cast<int>(go({start}, {}).size());
}

int ArchivioMusicale::metodo3() {
    const AlbumVec xs(content.begin(), content.end());
    if (!xs.empty()) {
        std::function<int(std::size_t, int)> best = [&](std::size_t i, int acc) -> int {
            if (i == xs.size()) return acc;
            auto r = reach(xs, xs[i].getTitolo());
            return best(i + 1, r > acc ? r : acc);
        };
        // Starting from -1 lets even a reach of 0 become the best value.
        return best(0, -1);
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    const AlbumVec xs(content.begin(), content.end());
    if (!xs.empty()) return reach(xs, xs.front().getTitolo());
    return -1;
}
