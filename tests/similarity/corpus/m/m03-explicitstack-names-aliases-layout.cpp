/*
 * Answers four queries on `content` in a functional style: the list is copied into a vector, and a
 * recursive fold called reduce builds counts, sums, price lists and the link map from it. metodo1
 * sums the prices of the author with the most albums, and metodo2 takes the middle price after a
 * hand-written sort. metodo3 and metodo4 build a map from title to links and count the names
 * reachable from a title. An empty list gives -1 in all four.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

typedef std::vector<Album> Records;
typedef std::set<std::string> NameSet;
typedef std::map<std::string, NameSet> Edges;
typedef std::vector<int> Ints;

const Records snapshot(const std::list<Album>& src) { return Records(src.begin(), src.end()); }

// left fold from position k
template <typename T>
T reduce(const Records& rs, const size_t k, T seed, const std::function<T(T, const Album&)>& f)
{
    // One call per record, so the recursion is as deep as the list is long. Callers spell out T
    // because it cannot be deduced from a lambda.
    return k == rs.size() ? seed : reduce(rs, k + 1, f(std::move(seed), rs[k]), f);
}

int howMany(const Records& rs, const std::string& artist)
{
    return reduce<int>(rs, 0, 0,
        [&artist](const int acc, const Album& r) { return r.getAutore() == artist ? acc + 1 : acc; });
}

int moneyOf(const Records& rs, const std::string& artist)
{
    return reduce<int>(rs, 0, 0,
        [&artist](const int acc, const Album& r) { return r.getAutore() == artist ? acc + r.getPrezzo() : acc; });
}

Ints sorted(const Ints& v)
{
    if (v.empty())
        return v;
    const int p = v.front();
    Ints below, rest;
    // Values equal to the pivot go to `rest`, so duplicates survive: {3,1,3,2} splits into {1,2},
    // 3 and {3}. Input already in order leaves `below` empty and makes the recursion as deep as
    // the list.
    for (size_t k = 1; k < v.size(); ++k)
        (v[k] < p ? below : rest).push_back(v[k]);
    Ints result = sorted(below);
    result.push_back(p);
    const Ints upper = sorted(rest);
    result.insert(result.end(), upper.begin(), upper.end());
    return result;
}

const Edges edgesOf(const Records& rs)
{
    return reduce<Edges>(rs, 0, Edges{}, [](Edges e, const Album& r) {
        e[r.getTitolo()].insert(r.getCollegamentoA());
        return e;
    });
}

const NameSet successors(const Edges& e, const std::string& name)
{
    const auto where = e.find(name);
    // A name that is only ever a link target has no entry and yields an empty set, which ends that
    // branch.
    return where == e.end() ? NameSet{} : where->second;
}

// the walk, with the pending names kept on a stack of our own
int countFrom(const Edges& e, const std::string& origin)
{
    // The origin is left out at first and counts only if some link returns to it: A->B, B->A gives
    // 2 from A.
    NameSet marked;
    std::vector<std::string> pending{origin};
    while (!pending.empty())
    {
        // Copied, because pop_back destroys the element.
        const std::string name = pending.back();
        pending.pop_back();
        for (const std::string& s : successors(e, name))
            if (marked.insert(s).second)
                pending.push_back(s);
    }
    return static_cast<int>(marked.size());
}

} // namespace

int ArchivioMusicale::metodo1()
{
    const Records rs = snapshot(content);
    if (rs.empty())
        return -1;
    struct Leader { std::string artist; int n; };
    // Real counts are at least 1, so the first record replaces the -1 seed; later ones need a
    // strictly higher count, which leaves ties with the earliest author.
    const Leader top = reduce<Leader>(rs, 0, Leader{"", -1}, [&rs](const Leader l, const Album& r) {
        const int n = howMany(rs, r.getAutore());
        return n > l.n ? Leader{r.getAutore(), n} : l;
    });
    return moneyOf(rs, top.artist);
}

int ArchivioMusicale::metodo2()
{
    const Records rs = snapshot(content);
    if (rs.empty())
        return -1;
    const Ints costs = reduce<Ints>(rs, 0, {}, [](Ints acc, const Album& r) {
        acc.push_back(r.getPrezzo());
        return acc;
    });
    // For an even count this is the upper middle: four costs give index 2.
    return sorted(costs)[rs.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    const Records rs = snapshot(content);
    if (rs.empty())
        return -1;
    const Edges e = edgesOf(rs);
    return reduce<int>(rs, 0, -1, [&e](const int top, const Album& r) {
        const int c = countFrom(e, r.getTitolo());
        return c > top ? c : top;
    });
}

int ArchivioMusicale::metodo4()
{
    const Records rs = snapshot(content);
    return rs.empty() ? -1 : countFrom(edgesOf(rs), rs.front().getTitolo());
}
