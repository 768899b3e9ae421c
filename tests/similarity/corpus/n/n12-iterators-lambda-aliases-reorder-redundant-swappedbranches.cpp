/*
 * Expresses the queries through standard algorithms and lambdas on vector copies. The middle price
 * comes from a partial ordering, the top author from counting and partitioning, and both link
 * queries from a local `reach` lambda that keeps a stack of titles to expand. The asserts only
 * check results and change nothing, so builds with NDEBUG behave the same. An empty `content`
 * gives -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cassert>
#include <numeric>
#include <string>
#include <vector>

using namespace std;
using Vec = vector<Album>;
using Names = vector<string>;

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        vector<int> p;
        for (auto it = content.begin(); it != content.end(); ++it) p.push_back(it->getPrezzo());
        auto mid = p.begin() + p.size() / 2;
        // Puts at mid the value a full sort would put there, with nothing larger before it; the
        // rest stays in no set order.
        nth_element(p.begin(), mid, p.end());
        assert(all_of(p.begin(), mid, [&](int x) { return x <= *mid; }));
        return *mid;
    }
    return -1;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        Vec v(content.begin(), content.end());
        // Builds a predicate for one author. The inner lambda holds its own copy of the name, so
        // it remains usable after the outer call returns.
        auto sameAuthor = [](const string& who) { return [who](auto& b) { return b.getAutore() == who; }; };
        vector<int> cnt(v.size());
        transform(v.begin(), v.end(), cnt.begin(),
                  [&](auto& a) { return (int)count_if(v.begin(), v.end(), sameAuthor(a.getAutore())); });
        // max_element returns the first of equal maxima, so the earliest author wins a tie. The
        // name is copied before partition reorders v, after which cnt no longer lines up with it.
        string who = (v.begin() + (max_element(cnt.begin(), cnt.end()) - cnt.begin()))->getAutore();
        auto mid = partition(v.begin(), v.end(), sameAuthor(who));
        assert(mid != v.begin());
        // partition need not keep the order within the group, which does not matter for a sum.
        return accumulate(v.begin(), mid, 0, [](int s, auto& a) { return s + a.getPrezzo(); });
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    auto reach = [](const Vec& v, const string& s) {
        Names seen, todo{s};
        while (!todo.empty()) {
            string t = todo.back();
            todo.pop_back();
            // The empty branch skips albums with another title or a link already seen; the title
            // test comes first and saves the search. In the else branch, seen is extended first so
            // that seen.back() is the new link.
            for (auto it = v.begin(); it != v.end(); ++it)
                if (it->getTitolo() != t || any_of(seen.begin(), seen.end(), [&](auto& x) { return x == it->getCollegamentoA(); })) {
                } else
                    seen.push_back(it->getCollegamentoA()), todo.push_back(seen.back());
        }
        return (int)seen.size();
    };
    if (content.empty()) return -1;
    Vec v(content.begin(), content.end());
    return reach(v, v.front().getTitolo());
}

int ArchivioMusicale::metodo3() {
    auto reach = [](const Vec& v, const string& s) {
        Names seen, todo{s};
        while (!todo.empty()) {
            string t = todo.back();
            todo.pop_back();
            for (auto it = v.begin(); it != v.end(); ++it)
                if (it->getTitolo() != t || any_of(seen.begin(), seen.end(), [&](auto& x) { return x == it->getCollegamentoA(); })) {
                } else
                    seen.push_back(it->getCollegamentoA()), todo.push_back(seen.back());
        }
        // Each entry of seen is a different link taken from an album, so there cannot be more
        // entries than albums.
        assert(seen.size() <= v.size());
        return (int)seen.size();
    };
    if (content.empty()) return -1;
    Vec v(content.begin(), content.end());
    vector<int> r(v.size());
    transform(v.begin(), v.end(), r.begin(), [&](auto& a) { return reach(v, a.getTitolo()); });
    // `second` points to the largest count; r is not empty here, so it can be dereferenced.
    return *minmax_element(r.begin(), r.end()).second;
}
