/*
 * Computes four figures from the album list `content`: the price total of the artist with the most
 * albums, the upper median price, and how many names the links reach, at best or from the first
 * title. Links work by name, as an album's link text is looked up among the titles. The artist
 * choice goes from counting to an ordered set to a price sum, while both link figures share one
 * breadth-first walk. An empty list gives -1, and `bestArtist` relies on that check.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

static int breadthReach(const std::list<Album>& lib, const std::string& src)
{
    // `src` is not put in `hit` at the start, so it counts only if a link leads back to it: with
    // A->B and B->A the walk from A gives 2.
    std::set<std::string> hit;
    std::queue<std::string> q;
    q.push(src);
    while (!q.empty())
    {
        std::string name = q.front();
        q.pop();
        for (std::list<Album>::const_iterator p = lib.begin(); p != lib.end(); ++p)
            if (p->getTitolo() == name && hit.insert(p->getCollegamentoA()).second)
                q.push(p->getCollegamentoA());
    }
    return (int)hit.size();
}

// artist -> (how many, index of the first one)
static std::map<std::string, std::pair<int, int>> countArtists(const std::list<Album>& lib)
{
    std::map<std::string, std::pair<int, int>> counts;
    int idx = 0;
    for (std::list<Album>::const_iterator p = lib.begin(); p != lib.end(); ++p, ++idx)
    {
        // insert leaves an existing entry alone, so the index stays that of the artist's first
        // album while the count rises.
        std::pair<std::map<std::string, std::pair<int, int>>::iterator, bool> r =
            counts.insert(std::make_pair(p->getAutore(), std::make_pair(0, idx)));
        ++r.first->second.first;
    }
    return counts;
}

// smallest (-count, first index) wins
static std::string bestArtist(const std::list<Album>& lib)
{
    const std::map<std::string, std::pair<int, int>> counts = countArtists(lib);
    std::set<std::pair<std::pair<int, int>, std::string>> order;
    for (std::map<std::string, std::pair<int, int>>::const_iterator c = counts.begin(); c != counts.end(); ++c)
        order.insert(std::make_pair(std::make_pair(-c->second.first, c->second.second), c->first));
    // Needs at least one album, otherwise there is no first element to read.
    return order.begin()->second;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    const std::string artist = bestArtist(content);
    int tot = 0;
    for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p)
        if (p->getAutore() == artist)
            tot += p->getPrezzo();
    return tot;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::priority_queue<int> below;
    std::priority_queue<int, std::vector<int>, std::greater<int>> above;
    for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p)
    {
        const int x = p->getPrezzo();
        if (!above.empty() && x >= above.top())
            above.push(x);
        else
            below.push(x);
        // After this step `above` holds as many prices as `below` or one more, so its top is the
        // price at sorted index n/2. Prices 5 then 3 leave 5 above and 3 below, giving 5.
        if (below.size() > above.size())
        {
            above.push(below.top());
            below.pop();
        }
        else if (above.size() > below.size() + 1)
        {
            below.push(above.top());
            above.pop();
        }
    }
    return above.top();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::set<std::string> done;
    int most = -1;
    for (std::list<Album>::const_iterator p = content.begin(); p != content.end(); ++p)
    {
        // The walk depends on the title alone, so a repeated title is skipped.
        if (!done.insert(p->getTitolo()).second)
            continue;
        int r = breadthReach(content, p->getTitolo());
        if (r > most)
            most = r;
    }
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return breadthReach(content, content.front().getTitolo());
}
