/*
 * Groups albums in ordered maps to answer the four queries, with -1 for an empty list. One map
 * pair tracks each author's count and first row, another map counts albums per price, and a
 * multimap inside a local struct holds the links. Both link queries share links, whose flag
 * chooses between one start and the maximum over the titles.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::map<std::string, std::pair<int, int> > book;
    std::map<std::string, int> paid;
    auto r = 0;
    for (auto it = content.begin(); it != content.end(); ++it, ++r)
    {
        auto a = it->getAutore();
        // The row is stored only on first sight, so later albums leave the tie-breaking position
        // unchanged.
        if (book.find(a) == book.end()) book[a] = std::make_pair(0, r);
        book[a].first += 1;
        paid[a] += it->getPrezzo();
    }
    auto pick = std::string();
    // Starting at -1 makes the first author win at once, so the empty pick is always replaced.
    auto pickN = -1;
    auto pickRow = 0;
    for (auto e = book.begin(); e != book.end(); ++e)
    {
        auto more = e->second.first > pickN;
        auto tieEarlier = e->second.first == pickN && e->second.second < pickRow;
        if (more || tieEarlier)
        {
            pick = e->first;
            pickN = e->second.first;
            pickRow = e->second.second;
        }
    }
    return paid[pick];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::map<int, int> cnt;
    for (auto it = content.begin(); it != content.end(); ++it) cnt[it->getPrezzo()]++;
    auto need = (int)content.size() / 2;
    auto run = 0;
    auto e = cnt.begin();
    // Stops at the price whose block holds sorted position need. For 1, 1, 4, 6 need is 2: run
    // becomes 2 after price 1, and 4 is returned. The counts sum to more than need, so e stays
    // valid.
    while (run + e->second <= need)
    {
        run += e->second;
        ++e;
    }
    return e->first;
}

// both link queries in one place: first == true walks only from the first album
static int links(const std::list<Album> &albums, bool first)
{
    struct Walker
    {
        std::multimap<std::string, std::string> j;
        int run(const std::string &start) const
        {
            std::map<std::string, int> met;
            std::vector<std::string> open(1, start);
            auto n = 0;
            while (!open.empty())
            {
                auto t = open.back();
                open.pop_back();
                auto rg = j.equal_range(t);
                for (auto l = rg.first; l != rg.second; ++l)
                    if (met.count(l->second) == 0)
                    {
                        // n numbers the titles as they are found, so its final value is the reach.
                        met[l->second] = ++n;
                        open.push_back(l->second);
                    }
            }
            return n;
        }
    };
    Walker w;
    for (auto it = albums.begin(); it != albums.end(); ++it)
        w.j.insert(std::make_pair(it->getTitolo(), it->getCollegamentoA()));
    if (first) return w.run(albums.begin()->getTitolo());
    auto hi = -1;
    // upper_bound jumps past the remaining links of the same title, so each title is walked once.
    for (auto it = w.j.begin(); it != w.j.end(); it = w.j.upper_bound(it->first))
    {
        auto v = w.run(it->first);
        if (v > hi) hi = v;
    }
    return hi;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    return links(content, false);
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return links(content, true);
}
