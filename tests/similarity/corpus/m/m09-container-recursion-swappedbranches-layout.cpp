/*
 * Computes price and link figures over content, with -1 for an empty list. Reachable titles are
 * counted by a recursive breadth-first walk in which one visited set is passed by reference
 * through the levels, and its final size is the result. The largest count over the albums caches
 * results by title, while the count for the first album needs a single walk.
 */
#include "ArchivioMusicale.h"
#include <functional>
#include <list>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

typedef std::unordered_map<std::string, std::list<std::string> > Adjacency;

static Adjacency buildAdjacency(const std::list<Album>& albums)
{
    Adjacency adj;
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
        adj[it->getTitolo()].push_back(it->getCollegamentoA());
    return adj;
}

// one level of the breadth-first walk per call: expand the whole frontier, recurse on the next one
static void bfsLevel(const Adjacency& adj, const std::list<std::string>& frontier,
                     std::unordered_set<std::string>& visited)
{
    // Ends the recursion. A level with no newly visited titles passes on an empty list, and as
    // visited only grows over a finite set of titles, this must happen even with cycles.
    if (frontier.empty())
        return;
    std::list<std::string> next;
    for (std::list<std::string>::const_iterator f = frontier.begin(); f != frontier.end(); ++f)
    {
        Adjacency::const_iterator found = adj.find(*f);
        if (found != adj.end())
        {
            const std::list<std::string>& targets = found->second;
            for (std::list<std::string>::const_iterator t = targets.begin(); t != targets.end(); ++t)
            {
                if (visited.count(*t) != 0)
                    continue;
                // Marked when queued, not when expanded, so a title reached from two members of
                // the frontier enters next once.
                visited.insert(*t);
                next.push_back(*t);
            }
        }
    }
    // Recursion depth follows the longest shortest path from the start: for A->B->C the calls get
    // {A}, {B}, {C} and an empty list.
    bfsLevel(adj, next, visited);
}

static int bfsCount(const Adjacency& adj, const std::string& start)
{
    std::unordered_set<std::string> visited;
    // start is not put in visited, so it adds to the count only if a link returns to it.
    bfsLevel(adj, std::list<std::string>(1, start), visited);
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        std::unordered_map<std::string, int> howMany;
        std::unordered_map<std::string, int> priceSum;
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        {
            howMany[it->getAutore()]++;
            priceSum[it->getAutore()] += it->getPrezzo();
        }
        std::unordered_set<std::string> alreadyChecked;
        std::string leader;
        int leaderCount = -1;
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        {
            std::string who = it->getAutore();
            // The insertion comes first in the condition, so an author is marked even when the
            // count does not win. The strict comparison leaves ties with the author seen earliest.
            if (alreadyChecked.insert(who).second && howMany[who] > leaderCount)
            {
                leaderCount = howMany[who];
                leader = who;
            }
        }
        return priceSum[leader];
    }
    return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        std::priority_queue<int, std::vector<int>, std::greater<int> > heap;
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
            heap.push(it->getPrezzo());
        // Dropping the n/2 smallest prices leaves the one of rank n/2 on top; a single album drops
        // none.
        size_t toDrop = content.size() / 2;
        while (toDrop > 0)
        {
            heap.pop();
            --toDrop;
        }
        return heap.top();
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty())
    {
        Adjacency adj = buildAdjacency(content);
        std::unordered_map<std::string, int> cache;
        int best = -1;
        for (std::list<Album>::const_iterator it = content.begin(); it != content.end(); ++it)
        {
            std::string title = it->getTitolo();
            std::unordered_map<std::string, int>::iterator hit = cache.find(title);
            if (hit != cache.end())
            {
            }
            else
                hit = cache.insert(std::make_pair(title, bfsCount(adj, title))).first;
            if (hit->second > best)
                best = hit->second;
        }
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty())
        return bfsCount(buildAdjacency(content), content.begin()->getTitolo());
    return -1;
}
