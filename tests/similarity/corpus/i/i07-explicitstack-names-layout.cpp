/*
 * Computes figures over the album list, mostly by recursion on iterators: the price total of the
 * artist with the most albums, the middle price, and how many distinct titles can be reached by
 * following links. Link chasing is the part driven by an explicit stack, in walk, which both reach
 * queries share. Each query returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"
#include <set>
#include <string>
#include <utility>
#include <vector>

using It = std::list<Album>::const_iterator;

static int howMany(It p, It stop, const std::string& artist)
{
    if (p == stop)
        return 0;
    return (p->getAutore() == artist ? 1 : 0) + howMany(std::next(p), stop, artist);
}

static int spentOn(It p, It stop, const std::string& artist)
{
    if (p == stop)
        return 0;
    return (p->getAutore() == artist ? p->getPrezzo() : 0) + spentOn(std::next(p), stop, artist);
}

// first stays at the head of the list while p advances, so every count covers all the albums. The
// strict comparison lets the artist met earlier keep the lead on a tie.
static std::string topArtist(It p, It stop, It first, std::string top, int topCount)
{
    if (p == stop)
        return top;
    const int c = howMany(first, stop, p->getAutore());
    if (c > topCount)
        return topArtist(std::next(p), stop, first, p->getAutore(), c);
    return topArtist(std::next(p), stop, first, top, topCount);
}

static void gather(It p, It stop, std::vector<int>& costs)
{
    if (p == stop)
        return;
    costs.push_back(p->getPrezzo());
    gather(std::next(p), stop, costs);
}

// Entries before slot are smaller than the pivot v[last]. With 7, 3, 9, 5 the 3 moves to the
// front, then the pivot swaps into slot 1, giving 3, 5, 9, 7.
static int split(std::vector<int>& v, int i, int last, int slot)
{
    if (i == last)
    {
        std::swap(v[slot], v[last]);
        return slot;
    }
    if (v[i] < v[last])
    {
        std::swap(v[i], v[slot]);
        return split(v, i + 1, last, slot + 1);
    }
    return split(v, i + 1, last, slot);
}

// k is an absolute index into v, not relative to lo, so it passes unchanged into either side.
static int select(std::vector<int>& v, int lo, int hi, int k)
{
    if (lo == hi)
        return v[lo];
    const int p = split(v, lo, hi, lo);
    if (k == p)
        return v[p];
    if (k < p)
        return select(v, lo, p - 1, k);
    return select(v, p + 1, hi, k);
}

// walk with a stack of titles instead of recursive calls
static int walk(const std::list<Album>& disks, const std::string& title)
{
    std::set<std::string> reached;
    std::vector<std::string> todo{title};
    while (!todo.empty())
    {
        const std::string t = todo.back();
        todo.pop_back();
        for (It p = disks.begin(); p != disks.end(); ++p)
            if (p->getTitolo() == t)
            {
                const std::string nxt = p->getCollegamentoA();
                // Only a title not seen before is pushed, so link cycles end. The starting title
                // is counted only if some link leads back to it.
                if (reached.insert(nxt).second)
                    todo.push_back(nxt);
            }
    }
    return static_cast<int>(reached.size());
}

static int bestWalk(It p, const std::list<Album>& disks)
{
    if (p == disks.end())
        return -1;
    const int here = walk(disks, p->getTitolo());
    const int rest = bestWalk(std::next(p), disks);
    return here > rest ? here : rest;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    const std::string artist = topArtist(content.begin(), content.end(), content.begin(), "", -1);
    return spentOn(content.begin(), content.end(), artist);
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> costs;
    gather(content.begin(), content.end(), costs);
    const int n = static_cast<int>(costs.size());
    // The list is not empty, so n - 1 is a valid index. For an even n this picks the upper middle:
    // 3, 5, 7, 9 gives 7.
    return select(costs, 0, n - 1, n / 2);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    return bestWalk(content.begin(), content);
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return walk(content, content.front().getTitolo());
}
