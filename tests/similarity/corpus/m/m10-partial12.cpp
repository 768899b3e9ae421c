/*
 * Computes an author total, a middle price and two link counts from the album list, with -1 for an
 * empty list. The link counts first turn the albums into a title-to-link table through linkTable,
 * then howFar explores it breadth first from one title. Building the table once lets metodo3 reuse
 * it for each start.
 */
#include "ArchivioMusicale.h"

#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::string star;
    long starAlbums = 0;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i)
    {
        const std::string name = i->getAutore();
        long albums = 0;
        for (std::list<Album>::iterator j = content.begin(); j != content.end(); ++j)
            if (j->getAutore() == name)
                ++albums;
        // Only a larger count replaces star, so on a tie the author nearest the front of the list
        // keeps the place.
        if (albums > starAlbums)
        {
            starAlbums = albums;
            star = name;
        }
    }
    int money = 0;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i)
        money = i->getAutore() == star ? money + i->getPrezzo() : money;
    return money;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> costs(content.size());
    std::vector<int>::iterator out = costs.begin();
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i, ++out)
        *out = i->getPrezzo();
    // insertion sort of the costs
    for (size_t k = 1; k < costs.size(); ++k)
    {
        // v is lifted out while larger costs shift right. From 30, 10, 20: 10 moves before 30,
        // then 20 stops after 10, giving 10, 20, 30.
        int v = costs[k];
        size_t h = k;
        // h > 0 must be tested first, or costs[h - 1] would be read before the start.
        while (h > 0 && costs[h - 1] > v)
        {
            costs[h] = costs[h - 1];
            --h;
        }
        costs[h] = v;
    }
    return costs[costs.size() / 2];
}

// The links in an unordered_multimap; a std::list serves as the queue of titles to open.
static int howFar(const std::unordered_multimap<std::string, std::string>& links, const std::string& first)
{
    std::unordered_set<std::string> met;
    std::list<std::string> queue(1, first);
    while (!queue.empty())
    {
        // A copy is needed because pop_front destroys the element.
        std::string now = queue.front();
        queue.pop_front();
        auto range = links.equal_range(now);
        for (auto l = range.first; l != range.second; ++l)
            if (met.insert(l->second).second)
                queue.push_back(l->second);
    }
    return static_cast<int>(met.size());
}

static std::unordered_multimap<std::string, std::string> linkTable(const std::list<Album>& albums)
{
    std::unordered_multimap<std::string, std::string> links;
    // Albums sharing a title each keep their own entry, which a plain map would not allow.
    for (const Album& a : albums)
        links.emplace(a.getTitolo(), a.getCollegamentoA());
    return links;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    auto links = linkTable(content);
    std::unordered_set<std::string> tried;
    int far = -1;
    for (const Album& a : content)
    {
        // A repeated title would give the same count again, so only its first album starts a
        // search.
        if (!tried.insert(a.getTitolo()).second)
            continue;
        int d = howFar(links, a.getTitolo());
        if (d > far)
            far = d;
    }
    return far;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return howFar(linkTable(content), content.front().getTitolo());
}
