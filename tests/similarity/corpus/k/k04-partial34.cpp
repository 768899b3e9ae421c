/*
 * Leans on ordered containers: a multimap groups prices by author, a multiset keeps prices sorted,
 * and a map from title to link targets feeds the reach methods. Those methods call edgesOf once,
 * then sizeFrom, which gives explore a fresh set to fill for each start. An empty list gives -1.
 */
#include "ArchivioMusicale.h"
#include <iterator>
#include <list>
#include <map>
#include <set>
#include <string>

typedef std::map<std::string, std::list<std::string>> Outgoing;
typedef std::set<std::string> Visited;

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::multimap<std::string, int> byAuthor;
    for (const Album& a : content) byAuthor.insert(std::make_pair(a.getAutore(), a.getPrezzo()));

    std::string chosen;
    long chosenSize = 0;
    for (const Album& a : content)
    {
        auto range = byAuthor.equal_range(a.getAutore());
        long size = std::distance(range.first, range.second);
        // The first album has a size of at least 1, which beats 0, so chosen is set; later ties do
        // not replace it.
        if (size > chosenSize)
        {
            chosenSize = size;
            chosen = a.getAutore();
        }
    }
    int sum = 0;
    // The range already holds just the prices of the chosen author, so no second pass over the
    // list is needed.
    auto range = byAuthor.equal_range(chosen);
    for (auto it = range.first; it != range.second; ++it) sum += it->second;
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::multiset<int> ordered;
    for (const Album& a : content) ordered.insert(a.getPrezzo());
    // Duplicates are kept and count toward the rank: 4, 4, 9 steps 1 from the start and gives 4.
    // The list is not empty here, so the step stays before end.
    return *std::next(ordered.begin(), static_cast<long>(ordered.size() / 2));
}

static Outgoing edgesOf(const std::list<Album>& recs)
{
    Outgoing out;
    for (std::list<Album>::const_iterator r = recs.begin(); r != recs.end(); ++r)
        out[r->getTitolo()].push_back(r->getCollegamentoA());
    return out;
}

static void explore(const Outgoing& out, const std::string& node, Visited& got)
{
    Outgoing::const_iterator row = out.find(node);
    if (row == out.end()) return;
    // A target is inserted before it is explored, so links that loop back stop at the failed
    // insert.
    for (std::list<std::string>::const_iterator t = row->second.begin(); t != row->second.end(); ++t)
        if (got.insert(*t).second) explore(out, *t, got);
}

static int sizeFrom(const Outgoing& out, const std::string& node)
{
    Visited got;
    explore(out, node, got);
    return (int)got.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Outgoing out = edgesOf(content);
    int top = 0;
    // One start per distinct title. The table is built once and only read by the walks.
    for (Outgoing::const_iterator row = out.begin(); row != out.end(); ++row)
    {
        int k = sizeFrom(out, row->first);
        if (k > top) top = k;
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    Outgoing out = edgesOf(content);
    return sizeFrom(out, content.front().getTitolo());
}
