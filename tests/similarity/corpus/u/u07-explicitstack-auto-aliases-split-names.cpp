/*
 * Works out the album queries directly on strings: links go into a multimap from title to linked
 * title, and reach is found with an explicit stack and remembered per title. The author and price
 * queries compare every album with the whole list instead of building an index. Each query returns
 * -1 for an empty list.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <string>
#include <vector>

using Edges = std::multimap<std::string, std::string>;
using Memo = std::map<std::string, int>;
using TitleSet = std::set<std::string>;

// Fills out with the titles reachable from node. The node itself is not inserted up front, so it
// appears only if a link leads back to it.
static void explore(const Edges& edges, const std::string& node, TitleSet& out)
{
    std::vector<std::string> pile{node};
    while (!pile.empty()) {
        auto at = pile.back();
        pile.pop_back();
        auto range = edges.equal_range(at);
        for (auto e = range.first; e != range.second; ++e)
            if (out.insert(e->second).second) pile.push_back(e->second);
    }
}

// A memo entry holds for one set of edges only, which is why callers start with a fresh Memo.
static int lookup(const Edges& edges, const std::string& node, Memo& memo)
{
    auto hit = memo.find(node);
    if (hit != memo.end()) return hit->second;
    TitleSet out;
    explore(edges, node, out);
    memo[node] = (int)out.size();
    return memo[node];
}

static Edges edgesOf(const std::list<Album>& c)
{
    Edges edges;
    for (auto p = c.begin(); p != c.end(); ++p) edges.insert(std::make_pair(p->getTitolo(), p->getCollegamentoA()));
    return edges;
}

static int albumsOf(std::list<Album>& c, const std::string& who)
{
    int n = 0;
    for (auto q = c.begin(); q != c.end(); ++q)
        if (q->getAutore() == who) n++;
    return n;
}

static std::string mostProlific(std::list<Album>& c)
{
    std::string lead;
    int leadN = -1;
    for (auto p = c.begin(); p != c.end(); ++p) {
        auto n = albumsOf(c, p->getAutore());
        // Starting from -1 lets the first album take the lead, and the strict test keeps it on a
        // tie.
        if (n > leadN) {
            leadN = n;
            lead = p->getAutore();
        }
    }
    return lead;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    auto lead = mostProlific(content);
    auto sum = 0;
    for (auto p = content.begin(); p != content.end(); ++p)
        if (p->getAutore() == lead) sum += p->getPrezzo();
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    auto pos = (int)content.size() / 2;
    for (auto p = content.begin(); p != content.end(); ++p) {
        auto under = 0, upto = 0;
        for (auto q = content.begin(); q != content.end(); ++q) {
            if (q->getPrezzo() < p->getPrezzo()) under++;
            if (q->getPrezzo() <= p->getPrezzo()) upto++;
        }
        // A price fills the sorted positions from under to upto-1. For 10, 20, 20, 40 pos is 2: 10
        // covers only position 0, while 20 covers 1 and 2 and is returned.
        if (under <= pos && pos < upto) return p->getPrezzo();
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    auto edges = edgesOf(content);
    Memo memo;
    auto best = -1;
    for (auto p = content.begin(); p != content.end(); ++p) {
        auto r = lookup(edges, p->getTitolo(), memo);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    Memo memo;
    return lookup(edgesOf(content), content.front().getTitolo(), memo);
}
