/*
 * Works out author, price and link figures for the album list, answering -1 when it is empty.
 * Helpers pass their results on by value: counts feed the choice of leader, the leader feeds the
 * sum, and the vector with its title index feeds the link walk. The index refers to albums by
 * position, so the vector must not be reordered or shortened between building the index and using
 * it.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <iterator>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

using AlbumList = std::list<Album>;
using AlbumVec = std::vector<Album>;
using CountMap = std::map<std::string, int>;
using IndexMap = std::map<std::string, std::vector<int>>;

// Getter-style helpers, one job each.

static AlbumVec fetchAlbums(const AlbumList& src)
{
    AlbumVec out;
    for (auto i = src.begin(); i != src.end(); ++i)
        out.push_back(*i);
    return out;
}

static CountMap fetchCounts(const AlbumList& src)
{
    CountMap tally;
    for (auto i = src.begin(); i != src.end(); ++i)
        tally[i->getAutore()]++;
    return tally;
}

static std::string fetchLeader(const AlbumList& src)
{
    CountMap tally = fetchCounts(src);
    std::string leader;
    int most = 0;
    // walk in list order so that on a tie the earlier author is kept
    for (auto i = src.begin(); i != src.end(); ++i)
    {
        // Each author in the list has a tally entry, so the iterator can be dereferenced without a
        // check against end().
        auto n = tally.find(i->getAutore())->second;
        // The strict comparison makes the tie rule hold: a later author with an equal tally does
        // not replace the leader.
        if (n > most)
        {
            most = n;
            leader = i->getAutore();
        }
    }
    return leader;
}

static int fetchSum(const AlbumList& src, const std::string& who)
{
    int sum = 0;
    for (auto i = src.begin(); i != src.end(); ++i)
        if (i->getAutore() == who)
            sum += i->getPrezzo();
    return sum;
}

// title -> positions (in the vector) of the albums that carry this title
static IndexMap fetchIndex(const AlbumVec& v)
{
    IndexMap idx;
    int at = 0;
    for (auto i = v.begin(); i != v.end(); ++i)
    {
        // Positions are appended in rising order, so a title shared by several albums keeps all
        // their links.
        idx[i->getTitolo()].push_back(at);
        at++;
    }
    return idx;
}

// Returns how many distinct titles can be reached from origin by one or more links. With A -> B, B
// -> C and C -> B, starting at A gives 2, since nothing leads back to A.
static int fetchReach(const AlbumVec& v, const IndexMap& idx, const std::string& origin)
{
    std::set<std::string> done;
    std::queue<std::string> q;
    q.push(origin);
    while (!q.empty())
    {
        auto cur = q.front();
        q.pop();
        auto hit = idx.find(cur);
        // The title is a link target without an album of its own, so there is nothing to expand.
        if (hit == idx.end())
            continue;
        for (auto p = hit->second.begin(); p != hit->second.end(); ++p)
        {
            auto nxt = v[*p].getCollegamentoA();
            if (done.insert(nxt).second)
                q.push(nxt);
        }
    }
    return static_cast<int>(done.size());
}

int ArchivioMusicale::metodo1()
{
    if (getContent().empty())
        return -1;
    return fetchSum(getContent(), fetchLeader(getContent()));
}

int ArchivioMusicale::metodo2()
{
    if (getContent().empty())
        return -1;
    std::vector<int> costs;
    for (auto i = getContent().begin(); i != getContent().end(); ++i)
        costs.push_back(i->getPrezzo());
    std::sort(costs.begin(), costs.end());
    auto mid = costs.begin();
    // Five costs move mid to index 2, the true middle; six move it to index 3, the upper middle.
    std::advance(mid, costs.size() / 2);
    return *mid;
}

int ArchivioMusicale::metodo3()
{
    if (getContent().empty())
        return -1;
    auto v = fetchAlbums(getContent());
    auto idx = fetchIndex(v);
    int top = -1;
    // Starting only from index keys means titles that appear solely as link targets are not tried
    // as origins.
    for (auto i = idx.begin(); i != idx.end(); ++i)
    {
        auto n = fetchReach(v, idx, i->first);
        if (n > top)
            top = n;
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (getContent().empty())
        return -1;
    auto v = fetchAlbums(getContent());
    return fetchReach(v, fetchIndex(v), v.begin()->getTitolo());
}
