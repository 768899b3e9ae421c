/*
 * Computes the archive figures mostly with recursive lambdas held in std::function, so that each
 * can call itself by reference. Author counts and price sums recurse along list iterators, the
 * middle price comes from a hand-written quicksort, and link reach is a depth-first search filling
 * a set of titles. Every query returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <set>
#include <string>
#include <vector>

typedef std::list<Album>::const_iterator Pos;
typedef std::set<std::string> TitleSet;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::function<int(Pos, const std::string &)> howMany = [&](Pos p, const std::string &who) {
        if (p == content.cend())
            return 0;
        return (p->getAutore() == who ? 1 : 0) + howMany(std::next(p), who);
    };
    std::function<int(Pos, const std::string &)> priceOf = [&](Pos p, const std::string &who) {
        if (p == content.cend())
            return 0;
        return (p->getAutore() == who ? p->getPrezzo() : 0) + priceOf(std::next(p), who);
    };
    int most = -1;
    std::string chosen;
    std::function<void(Pos)> scan = [&](Pos p) {
        if (p == content.cend())
            return;
        int k = howMany(content.cbegin(), p->getAutore());
        // A later author needs strictly more albums to take over, so ties stay with the first one
        // met.
        if (k > most)
        {
            most = k;
            chosen = p->getAutore();
        }
        scan(std::next(p));
    };
    scan(content.cbegin());
    return priceOf(content.cbegin(), chosen);
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> cost;
    for (const Album &alb : content)
        cost.push_back(alb.getPrezzo());
    std::function<void(int, int)> qsortRange = [&](int left, int right) {
        if (left >= right)
            return;
        // The pivot is copied by value, because the swaps below may move the element it came from.
        int mid = cost[(left + right) / 2];
        int l = left, r = right;
        while (l <= r)
        {
            while (cost[l] < mid)
                l++;
            while (cost[r] > mid)
                r--;
            // Stepping past equal values after a swap keeps the loop advancing. For 3, 1, 2 the
            // pivot is 1: 3 and 1 swap, l becomes 1, r becomes 0, and only 2 and 3 remain to be
            // sorted.
            if (l <= r)
            {
                std::swap(cost[l], cost[r]);
                l++;
                r--;
            }
        }
        qsortRange(left, r);
        qsortRange(l, right);
    };
    qsortRange(0, static_cast<int>(cost.size()) - 1);
    return cost[cost.size() / 2];
}

static int reachableTitles(const std::list<Album> &all, const std::string &origin)
{
    TitleSet found;
    std::function<void(const std::string &)> go = [&](const std::string &t) {
        for (const Album &alb : all)
        {
            if (alb.getTitolo() != t)
                continue;
            std::string dest = alb.getCollegamentoA();
            if (found.count(dest) == 0)
            {
                // Insert before recursing, otherwise a cycle of links would recurse without end.
                // The origin itself enters the set only if a link points to it.
                found.insert(dest);
                go(dest);
            }
        }
    };
    go(origin);
    return static_cast<int>(found.size());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::function<int(Pos)> bestOf = [&](Pos p) {
        // The -1 past the end loses to any real count, so it never shows for a non-empty list.
        if (p == content.cend())
            return -1;
        int mine = reachableTitles(content, p->getTitolo());
        int others = bestOf(std::next(p));
        return mine > others ? mine : others;
    };
    return bestOf(content.cbegin());
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return reachableTitles(content, content.front().getTitolo());
}
