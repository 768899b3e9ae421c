/*
 * Computes the four archive queries with plain list scans and string comparisons, giving -1 for an
 * empty archive. howManyReached does the link walk for both metodo3, which tries each album's
 * title as a start and keeps the largest count, and metodo4, which starts from the first album.
 * The other two work on authors and prices alone.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

static int howManyReached(std::list<Album> &albums, std::string start)
{
    std::list<std::string> visited;
    std::list<std::string> queue;
    queue.push_back(start);
    while (!queue.empty())
    {
        std::string now = queue.front();
        queue.pop_front();
        std::list<Album>::iterator p = albums.begin();
        while (p != albums.end())
        {
            if (p->getTitolo() == now)
            {
                std::string dest = p->getCollegamentoA();
                // Each title is queued at most once, which is what ends the walk when links form a
                // cycle. The start is not in visited, so it counts only when a link returns to it.
                if (std::find(visited.begin(), visited.end(), dest) == visited.end())
                {
                    visited.push_back(dest);
                    queue.push_back(dest);
                }
            }
            ++p;
        }
    }
    return (int)visited.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::string top = "";
    int topN = 0;
    std::list<Album>::iterator a = content.begin();
    while (a != content.end())
    {
        const std::string who = a->getAutore();
        int n = (int)std::count_if(content.begin(), content.end(),
                                   [&who](const Album &b) { return b.getAutore() == who; });
        // The strict comparison keeps the earlier author on a tie: for authors A, B, B, A both
        // count 2 and A stays.
        if (n > topN) { topN = n; top = who; }
        ++a;
    }
    return std::accumulate(content.begin(), content.end(), 0,
                           [&top](int sum, const Album &c) { return c.getAutore() == top ? sum + c.getPrezzo() : sum; });
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> pr;
    std::list<Album>::iterator c = content.begin();
    while (c != content.end()) { pr.push_back(c->getPrezzo()); ++c; }
    std::sort(pr.begin(), pr.end());
    // With an even count this is the upper of the two middle prices, so 10, 20, 30, 40 gives 30.
    return pr[pr.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    int mx = 0;
    std::list<Album>::iterator s = content.begin();
    while (s != content.end())
    {
        int r = howManyReached(content, s->getTitolo());
        if (r > mx) mx = r;
        ++s;
    }
    return mx;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return howManyReached(content, content.front().getTitolo());
}
