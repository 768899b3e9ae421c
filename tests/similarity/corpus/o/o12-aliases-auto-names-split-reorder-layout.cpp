#include "ArchivioMusicale.h"
#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

using Row = std::pair<std::string, int>;
using Arc = std::pair<std::string, std::string>;
using Arcs = std::vector<Arc>;
using Names = std::vector<std::string>;

static bool priceLess(const Album &x, const Album &y) { return x.getPrezzo() < y.getPrezzo(); }
static bool sameSource(const Arc &x, const Arc &y) { return x.first < y.first; }

static Arcs sortedArcs(const std::list<Album> &coll)
{
    Arcs arcs;
    for (const auto &al : coll)
        arcs.push_back(Arc(al.getTitolo(), al.getCollegamentoA()));
    std::sort(arcs.begin(), arcs.end());
    return arcs;
}

// puts name in the sorted `have`; false if it is there already
static bool remember(Names &have, const std::string &name)
{
    auto where = std::lower_bound(have.begin(), have.end(), name);
    if (where != have.end() && *where == name)
        return false;
    have.insert(where, name);
    return true;
}

// the arcs leaving `from`, found by binary search
static void expand(const Arcs &arcs, const std::string &from, Names &have, Names &queue)
{
    Arc probe(from, "");
    auto first = std::lower_bound(arcs.begin(), arcs.end(), probe, sameSource);
    auto last = std::upper_bound(first, arcs.end(), probe, sameSource);
    for (; first != last; ++first)
        if (remember(have, first->second))
            queue.push_back(first->second);
}

static int hopsFrom(const Arcs &arcs, const std::string &origin)
{
    Names have, queue;
    expand(arcs, origin, have, queue);
    for (std::size_t head = 0; head < queue.size(); ++head)
        expand(arcs, queue[head], have, queue);
    return (int)have.size();
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<Album> copy(content.begin(), content.end());
    std::sort(copy.begin(), copy.end(), priceLess);
    return copy[copy.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::vector<Row> table;
    for (const auto &al : content)
        table.push_back(Row(al.getAutore(), al.getPrezzo()));
    std::sort(table.begin(), table.end());

    long topCount = 0;
    std::string top;
    for (const auto &al : content)
    {
        auto name = al.getAutore();
        long n = std::upper_bound(table.begin(), table.end(), Row(name, INT_MAX)) -
                 std::lower_bound(table.begin(), table.end(), Row(name, INT_MIN));
        if (n > topCount)
        {
            top = name;
            topCount = n;
        }
    }
    int money = 0;
    for (auto r = std::lower_bound(table.begin(), table.end(), Row(top, INT_MIN));
         r != table.end() && r->first == top; ++r)
        money += r->second;
    return money;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return hopsFrom(sortedArcs(content), content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    auto arcs = sortedArcs(content);
    int top = -1;
    for (std::size_t i = 0; i < arcs.size(); ++i)
    {
        if (i > 0 && arcs[i].first == arcs[i - 1].first)
            continue;
        int r = hopsFrom(arcs, arcs[i].first);
        if (r > top)
            top = r;
    }
    return top;
}
