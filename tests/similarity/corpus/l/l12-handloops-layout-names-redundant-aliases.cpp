/*
 * Answers four queries over the album list content, each returning -1 when it is empty. The first
 * two work on authors and prices. The other two build a map from title to linked titles and walk
 * it depth-first with an explicit stack, so long link chains do not deepen the call stack.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

using namespace std;

using Adjacency = unordered_map<string, vector<string>>;
using Counter = unordered_map<string, int>;

static Adjacency buildAdjacency(const list<Album>& albums)
{
    Adjacency adjacency;
    for (auto& album : albums)
    {
        // operator[] creates the list on first use, so albums sharing a title pool their links
        // under one key.
        adjacency[album.getTitolo()].push_back(album.getCollegamentoA());
    }
    return adjacency;
}

// The start title is not marked as visited up front, so it counts only if some link leads back to
// it. With A->B and B->A, starting at A gives 2; with A->B alone it gives 1.
static int countReached(const Adjacency& adjacency, const string& start)
{
    set<string> visited;
    vector<string> pending{start};
    while (!pending.empty())
    {
        // The lookup must come before pop_back, which destroys the string used as the key.
        auto found = adjacency.find(pending.back());
        pending.pop_back();
        if (found == adjacency.end())
        {
            continue;
        }
        for (auto& target : found->second)
        {
            if (visited.insert(target).second)
            {
                pending.push_back(target);
            }
        }
    }
    return visited.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
    {
        return -1;
    }
    Counter albumsPerAuthor;
    for (auto& album : content)
    {
        ++albumsPerAuthor[album.getAutore()];
    }
    auto leader = content.begin();
    for (auto it = content.begin(); it != content.end(); ++it)
    {
        // Strict comparison keeps the earliest album's author on a tie.
        if (albumsPerAuthor[leader->getAutore()] < albumsPerAuthor[it->getAutore()])
        {
            leader = it;
        }
    }
    string leadingAuthor = leader->getAutore();
    int total = 0;
    int matched = 0;
    for (auto& album : content)
    {
        if (album.getAutore() == leadingAuthor)
        {
            total += album.getPrezzo();
            ++matched;
        }
    }
    if (matched != albumsPerAuthor[leadingAuthor])
    {
        return -1;
    }
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
    {
        return -1;
    }
    vector<int> prices;
    prices.reserve(content.size());
    for (auto& album : content)
    {
        prices.push_back(album.getPrezzo());
    }
    sort(prices.begin(), prices.end());
    // With an even count this is the upper of the two middle prices: 4 prices give index 2.
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
    {
        return -1;
    }
    auto adjacency = buildAdjacency(content);
    int best = -1;
    for (auto& [title, links] : adjacency)
    {
        (void)links;
        int reached = countReached(adjacency, title);
        if (reached > best)
        {
            best = reached;
        }
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
    {
        return -1;
    }
    return countReached(buildAdjacency(content), content.front().getTitolo());
}
