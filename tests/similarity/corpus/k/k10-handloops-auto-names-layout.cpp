/*
 * Answers the archive queries through hash tables. Score entries gather count, sum and first
 * position per author in one pass, and makeGraph maps a title to the titles it links to, which
 * breadthFirst then explores. Hash order is unspecified, so no result may depend on it: the author
 * choice breaks ties by position, and metodo3 takes a maximum.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <queue>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{
struct Score
{
    int count = 0;
    int sum = 0;
    std::size_t firstSeen = 0;
};

typedef std::unordered_map<std::string, std::vector<std::string>> Graph;

// Only album titles become keys. A link target without an album of its own has no entry, which
// breadthFirst has to allow for.
Graph makeGraph(const std::list<Album>& recs)
{
    Graph g;
    for (const Album& r : recs)
        g[r.getTitolo()].push_back(r.getCollegamentoA());
    return g;
}

// Returns how many distinct titles are reached by one or more links. The root is queued without
// being marked, so it counts only if a link leads back to it.
int breadthFirst(const Graph& g, const std::string& root)
{
    std::unordered_set<std::string> marked;
    std::queue<std::string> q;
    q.push(root);
    while (!q.empty())
    {
        // The lookup comes before the pop, because the reference from front() ends with the pop
        // while the iterator into g stays valid.
        const Graph::const_iterator arcs = g.find(q.front());
        q.pop();
        if (arcs == g.end())
            continue;
        // insert reports true only for a new title, so one call both tests and marks, and a title
        // is queued from here once.
        for (const std::string& dst : arcs->second)
            if (marked.insert(dst).second)
                q.push(dst);
    }
    return static_cast<int>(marked.size());
}
} // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::unordered_map<std::string, Score> scores;
    std::size_t idx = 0;
    for (const Album& r : content)
    {
        // Adds a zeroed Score only if the author is new; otherwise it yields the existing entry.
        // The flag in ins.second lets firstSeen be set just once.
        std::pair<std::unordered_map<std::string, Score>::iterator, bool> ins =
            scores.try_emplace(r.getAutore());
        if (ins.second)
            ins.first->second.firstSeen = idx;
        ++ins.first->second.count;
        ins.first->second.sum += r.getPrezzo();
        ++idx;
    }
    std::unordered_map<std::string, Score>::const_iterator winner = scores.begin();
    for (std::unordered_map<std::string, Score>::const_iterator s = scores.begin(); s != scores.end(); ++s)
    {
        const Score& a = winner->second;
        const Score& b = s->second;
        // With equal counts the smaller firstSeen wins, so the author who appears first in content
        // is chosen whatever the hash order.
        if (b.count > a.count || (b.count == a.count && b.firstSeen < a.firstSeen))
            winner = s;
    }
    return winner->second.sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> cost;
    cost.reserve(content.size());
    for (const Album& r : content)
        cost.push_back(r.getPrezzo());
    const std::vector<int>::iterator middle = cost.begin() + static_cast<std::ptrdiff_t>(cost.size() / 2);
    // Puts at middle the value a full sort would put there, without ordering the rest. Prices 9 2
    // 7 5 give 7, at index 2.
    std::nth_element(cost.begin(), middle, cost.end());
    return *middle;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    const Graph g = makeGraph(content);
    int best = -1;
    for (Graph::const_iterator node = g.begin(); node != g.end(); ++node)
        best = std::max(best, breadthFirst(g, node->first));
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return breadthFirst(makeGraph(content), content.front().getTitolo());
}
