/*
 * Works out four results from the album list using pointers to its elements: the middle price, the
 * leading author's total, and the number of titles reachable through links from the first album or
 * at best. The link walk is recursive, and its calls share one set of collected titles that also
 * stops it. The pointers are built anew in every query and dropped at its end. An empty archive
 * returns -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

typedef std::vector<const Album*> Refs;

// every album that has this title
static Refs named(const Refs& pool, const std::string& name)
{
    Refs hits;
    for (size_t k = 0; k < pool.size(); ++k)
        if (pool[k]->getTitolo() == name)
            hits.push_back(pool[k]);
    return hits;
}

// one album at a time: its link is new, so go on from every album of that title
static void follow(const Refs& pool, const Album* from, std::set<std::string>& got)
{
    std::string dest = from->getCollegamentoA();
    // The title must be recorded before the recursion below, otherwise a loop of links would
    // recurse without end. Recursion depth grows with the length of a chain of new titles.
    if (!got.insert(dest).second)
        return;
    Refs more = named(pool, dest);
    for (size_t k = 0; k < more.size(); ++k)
        follow(pool, more[k], got);
}

static int spread(const Refs& pool, const std::string& origin)
{
    // origin is not inserted here, so it counts only when a link leads to it. If A links to B and
    // B to C, spread from A gives 2; a link from C to A makes it 3.
    std::set<std::string> got;
    Refs first = named(pool, origin);
    for (size_t k = 0; k < first.size(); ++k)
        follow(pool, first[k], got);
    return (int)got.size();
}

static Refs refsOf(const std::list<Album>& list)
{
    Refs out;
    out.reserve(list.size());
    // List elements do not move, so these addresses hold as long as the list is not changed.
    for (std::list<Album>::const_iterator p = list.begin(); p != list.end(); ++p)
        out.push_back(&*p);
    return out;
}

int ArchivioMusicale::metodo2()
{
    Refs pool = refsOf(content);
    if (pool.empty())
        return -1;
    auto cheaper = [](const Album* x, const Album* y) { return x->getPrezzo() < y->getPrezzo(); };
    // Sorting moves pointers in the local pool, not albums in content.
    std::sort(pool.begin(), pool.end(), cheaper);
    // For an even count this is the upper middle: 10, 20, 30, 40 gives index 2, so 30.
    return pool[pool.size() / 2]->getPrezzo();
}

int ArchivioMusicale::metodo1()
{
    Refs pool = refsOf(content);
    if (pool.empty())
        return -1;

    // True if the author of album k occurs earlier, which limits the count to one per author.
    auto alreadyMet = [&pool](size_t k) {
        for (size_t q = 0; q < k; ++q)
            if (pool[q]->getAutore() == pool[k]->getAutore())
                return true;
        return false;
    };
    auto albumsFrom = [&pool](size_t k) {
        int n = 0;
        // Starting at k misses nothing, because the caller has ruled out earlier albums by this
        // author.
        for (size_t q = k; q < pool.size(); ++q)
            if (pool[q]->getAutore() == pool[k]->getAutore())
                ++n;
        return n;
    };

    int bestN = 0;
    const Album* best = NULL;
    for (size_t k = 0; k < pool.size(); ++k) {
        if (alreadyMet(k))
            continue;
        int n = albumsFrom(k);
        // On equal counts the earlier author stays. best cannot remain NULL, as the first album
        // has a count of at least 1.
        if (n > bestN) {
            best = pool[k];
            bestN = n;
        }
    }

    int money = 0;
    for (size_t k = 0; k < pool.size(); ++k)
        if (pool[k]->getAutore() == best->getAutore())
            money += pool[k]->getPrezzo();
    return money;
}

int ArchivioMusicale::metodo4()
{
    Refs pool = refsOf(content);
    if (pool.empty())
        return -1;
    return spread(pool, pool.front()->getTitolo());
}

int ArchivioMusicale::metodo3()
{
    Refs pool = refsOf(content);
    if (pool.empty())
        return -1;
    int top = 0;
    // Albums with the same title repeat the same walk; this costs time but does not alter the
    // maximum.
    for (size_t k = 0; k < pool.size(); ++k)
        top = std::max(top, spread(pool, pool[k]->getTitolo()));
    return top;
}
