/*
 * Computes four figures from the album list by first loading it into hash multimaps: prices keyed
 * by author, links keyed by title, and a tally of prices. The link queries share howFar, which
 * runs the recursive dive with a fresh set and returns that set's size. An empty list gives -1
 * throughout.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace
{
using ByKey = std::unordered_multimap<std::string, int>;
using LinkIndex = std::unordered_multimap<std::string, std::string>;

ByKey artistPrices(const std::list<Album> &all)
{
    ByKey m;
    for (const Album &x : all)
        m.emplace(x.getAutore(), x.getPrezzo());
    return m;
}

LinkIndex titleEdges(const std::list<Album> &all)
{
    LinkIndex m;
    for (const Album &x : all)
        m.emplace(x.getTitolo(), x.getCollegamentoA());
    return m;
}

// Depth-first walk in which got is both the visited set and the result. A name is inserted before
// its own links are followed, which is what ends the recursion on cycles. Recursion depth can
// reach the number of distinct names on one chain.
void dive(const LinkIndex &e, const std::string &t, std::unordered_set<std::string> &got)
{
    auto r = e.equal_range(t);
    for (auto i = r.first; i != r.second; ++i)
        if (got.insert(i->second).second)
            dive(e, i->second, got);
}

int howFar(const LinkIndex &e, const std::string &from)
{
    std::unordered_set<std::string> got;
    dive(e, from, got);
    return static_cast<int>(got.size());
}
} // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    auto m = artistPrices(content);
    std::string top;
    std::size_t topN = 0;
    for (const Album &x : content)
    {
        std::size_t k = m.count(x.getAutore());
        // A tie leaves the earlier author in place. The first album always passes this test, since
        // its author has at least one entry.
        if (k > topN)
        {
            topN = k;
            top = x.getAutore();
        }
    }
    int s = 0;
    auto r = m.equal_range(top);
    for (auto i = r.first; i != r.second; ++i)
        s += i->second;
    return s;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // Only the number of entries per key matters; the stored 1 is never read.
    std::unordered_multimap<int, int> buckets;
    int lo = content.front().getPrezzo(), hi = lo;
    for (const Album &x : content)
    {
        buckets.emplace(x.getPrezzo(), 1);
        if (x.getPrezzo() < lo)
            lo = x.getPrezzo();
        if (x.getPrezzo() > hi)
            hi = x.getPrezzo();
    }
    std::size_t mid = content.size() / 2, run = 0;
    // Tries each integer from lo to hi, so the cost follows the price spread as well as the album
    // count. At p == hi, run equals content.size(), which exceeds mid, so the loop returns before
    // p can go past hi.
    for (int p = lo; p <= hi; ++p)
    {
        run += buckets.count(p);
        if (run > mid)
            return p;
    }
    return hi;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    auto e = titleEdges(content);
    int most = -1;
    for (const Album &x : content)
    {
        int h = howFar(e, x.getTitolo());
        if (h > most)
            most = h;
    }
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return howFar(titleEdges(content), content.front().getTitolo());
}
