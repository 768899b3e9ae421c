/*
 * Computes an author's price total, a middle price and two link-reach counts from content, with -1
 * for an empty list. The link queries first turn the albums into a map from title to linked
 * titles, then walk that map instead of rescanning the list for every step. The map is rebuilt on
 * each call, so nothing is kept between calls.
 */
#include "ArchivioMusicale.h"
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_set>

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    std::map<std::string, int> albums;
    std::map<std::string, int> prices;
    for (const Album &a : content)
    {
        albums[a.getAutore()] += 1;
        prices[a.getAutore()] += a.getPrezzo();
    }

    // walking backwards with >= the last album that wins a tie is the
    // earliest one in the list
    int most = 0;
    std::string who;
    for (std::list<Album>::reverse_iterator r = content.rbegin(); r != content.rend(); ++r)
    {
        if (albums[r->getAutore()] >= most)
        {
            most = albums[r->getAutore()];
            who = r->getAutore();
        }
    }
    return prices[who];
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // the answer is a price p with at most n/2 prices below it and more than
    // n/2 prices not above it
    int half = content.size() / 2;
    for (const Album &candidate : content)
    {
        int price = candidate.getPrezzo();
        int below = 0;
        int notAbove = 0;
        for (const Album &other : content)
        {
            if (other.getPrezzo() < price)
                below++;
            if (other.getPrezzo() <= price)
                notAbove++;
        }
        // For prices 4 and 9, half is 1: 4 fails because notAbove is only 1, while 9 passes with
        // below 1 and notAbove 2. An even count therefore gives the upper middle price.
        if (below <= half && half < notAbove)
            return price;
    }
    return -1;
}

typedef std::map<std::string, std::set<std::string> > Successors;

static Successors successorsOf(const std::list<Album> &albums)
{
    Successors s;
    for (const Album &a : albums)
        s[a.getTitolo()].insert(a.getCollegamentoA());
    return s;
}

static int spread(const Successors &s, const std::string &from)
{
    std::unordered_set<std::string> got;
    std::list<std::string> line;
    line.push_back(from);
    while (!line.empty())
    {
        Successors::const_iterator out = s.find(line.front());
        line.pop_front();
        // A linked title that no album carries has no entry here; it still counts as reached but
        // leads nowhere.
        if (out == s.end())
            continue;
        for (std::set<std::string>::const_iterator t = out->second.begin(); t != out->second.end(); ++t)
            if (got.insert(*t).second)
                line.push_back(*t);
    }
    return (int)got.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Successors s = successorsOf(content);
    int top = -1;
    for (Successors::const_iterator t = s.begin(); t != s.end(); ++t)
    {
        // Keys are distinct titles, so albums sharing a title cost one walk between them.
        int n = spread(s, t->first);
        if (n > top)
            top = n;
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    // The temporary map lives until the whole return expression is evaluated, so the reference
    // spread holds stays valid.
    return spread(successorsOf(content), content.front().getTitolo());
}
