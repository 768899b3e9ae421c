/*
 * Sums the prices of the author with the most albums, picks the upper median price and counts
 * titles reachable through links, with -1 for an empty list. For reach, closure numbers the
 * titles, sets one bit per link and lets closeFrom spread the bits; the set bits of a row are then
 * the answer.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <bitset>
#include <map>
#include <string>
#include <vector>

// One row of reachable titles. Numbers must stay below 256, since set throws beyond that.
typedef std::bitset<256> Bits;
typedef std::map<std::string, int> Ids;

/* number the titles (links included) in the order met */
static void numberTitles(const std::list<Album>& all, Ids& id)
{
    for (const Album& a : all)
    {
        // insert leaves a known title's number alone, so the numbers run from 0 without gaps.
        id.insert(std::make_pair(a.getTitolo(), (int)id.size()));
        id.insert(std::make_pair(a.getCollegamentoA(), (int)id.size()));
    }
}

/* pass k: a row that has k takes all of k's row; then pass k+1 */
static void closeFrom(std::vector<Bits>& m, int k)
{
    if (k == (int)m.size())
        return;
    for (int i = 0; i < (int)m.size(); ++i)
        if (m[i][k])
            m[i] |= m[k];
    // Pass k + 1 builds on the finished pass k, and the recursion goes one level deeper per
    // distinct title.
    closeFrom(m, k + 1);
}

static std::vector<Bits> closure(const std::list<Album>& all, Ids& id)
{
    numberTitles(all, id);
    std::vector<Bits> m(id.size());
    for (const Album& a : all)
        m[id[a.getTitolo()]].set(id[a.getCollegamentoA()]);
    closeFrom(m, 0);
    return m;
}

/* author -> slot, then counts and sums per slot */
static int leaderSlot(const std::vector<int>& albums)
{
    int top = 0;
    // Strictly greater keeps the lower slot on a tie. metodo1 hands out slots by first appearance,
    // so the earlier author wins.
    for (int k = 1; k < (int)albums.size(); ++k)
        if (albums[k] > albums[top])
            top = k;
    return top;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::map<std::string, int> who;
    std::vector<int> albums, money;
    for (const Album& a : content)
    {
        std::map<std::string, int>::iterator f = who.find(a.getAutore());
        int k;
        if (f == who.end())
        {
            k = (int)albums.size();
            who[a.getAutore()] = k;
            albums.push_back(0);
            money.push_back(0);
        }
        else
            k = f->second;
        ++albums[k];
        money[k] += a.getPrezzo();
    }
    return money[leaderSlot(albums)];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> p;
    for (const Album& a : content)
        p.push_back(a.getPrezzo());
    std::sort(p.begin(), p.end());
    return p[p.size() >> 1];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Ids id;
    const std::vector<Bits> m = closure(content, id);
    size_t most = 0;
    for (const Album& a : content)
        most = std::max(most, m[id[a.getTitolo()]].count());
    return (int)most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Ids id;
    const std::vector<Bits> m = closure(content, id);
    // The first title's own bit is set only when links lead back to it.
    return (int)m[id[content.front().getTitolo()]].count();
}
