/*
 * Answers four questions about the albums in content: the price total of the author with the most
 * albums, the price at sorted position n / 2, and how many titles can be reached through links, as
 * a maximum over the titles and from the first album. The two link queries turn the list into a
 * multimap from title to linked title with edgesOf and hand it to cardinal. No result is kept
 * between calls, and an empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

using Edges = std::multimap<std::string, std::string>;
using Shelf = std::list<Album>;
using MinHeap = std::priority_queue<int, std::vector<int>, std::greater<>>;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::multimap<std::string, int> costs;
    for (Shelf::iterator i = content.begin(); i != content.end(); ++i)
        costs.emplace(i->getAutore(), i->getPrezzo());

    std::string leader;
    std::size_t most = 0;
    // Walking content instead of costs settles ties by list order: a later author with an equal
    // count does not replace the leader.
    for (Shelf::iterator i = content.begin(); i != content.end(); ++i)
    {
        std::size_t c = costs.count(i->getAutore());
        if (c > most)
        {
            most = c;
            leader = i->getAutore();
        }
    }
    int total = 0;
    auto range = costs.equal_range(leader);
    for (auto p = range.first; p != range.second; ++p)
        total += p->second;
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    MinHeap pq;
    for (Shelf::iterator i = content.begin(); i != content.end(); ++i)
        pq.push(i->getPrezzo());
    // Dropping the n / 2 smallest prices leaves sorted position n / 2 on top: for 10, 20, 30, 40
    // two pops leave 30.
    for (std::size_t skip = content.size() / 2; skip > 0; --skip)
        pq.pop();
    return pq.top();
}

// closure of `v` under the edges; the recursion is replaced by a stack
static int cardinal(const Edges& g, const std::string& v)
{
    std::set<std::string> out;
    std::vector<std::string> stack{v};
    while (!stack.empty())
    {
        std::string u = stack.back();
        stack.pop_back();
        auto range = g.equal_range(u);
        // A title is pushed only when it is new to out, so cycles end. The start itself counts
        // only if some link leads back to it.
        for (auto p = range.first; p != range.second; ++p)
            if (out.insert(p->second).second)
                stack.push_back(p->second);
    }
    return static_cast<int>(out.size());
}

static Edges edgesOf(Shelf& shelf)
{
    Edges g;
    for (Shelf::iterator i = shelf.begin(); i != shelf.end(); ++i)
        g.emplace(i->getTitolo(), i->getCollegamentoA());
    return g;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Edges g = edgesOf(content);
    int best = -1;
    // Equal keys are adjacent, so upper_bound jumps past the other edges of this title and each
    // distinct title is walked once.
    for (Edges::iterator p = g.begin(); p != g.end(); p = g.upper_bound(p->first))
    {
        int c = cardinal(g, p->first);
        if (c > best)
            best = c;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return cardinal(edgesOf(content), content.begin()->getTitolo());
}
