/*
 * Derives the archive's four results from counters and a link graph held in ordered maps. metodo1
 * and metodo2 fill their counters in one pass and then search them; metodo3 and metodo4 build the
 * graph with graphOf and let spread measure it. With no albums the answer is -1.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <string>
#include <vector>

using Counter = std::map<std::string, int>;
using Graph = std::map<std::string, std::vector<std::string>>;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    Counter n;
    Counter cash;
    for (auto &x : content)
    {
        n[x.getAutore()]++;
        cash[x.getAutore()] += x.getPrezzo();
    }
    auto peak = 0;
    for (auto &x : content)
        peak = std::max(peak, n[x.getAutore()]);
    // Goes through the list rather than the map, so among equal authors the first in list order
    // wins, not the first in alphabet.
    for (auto &x : content)
        if (n[x.getAutore()] == peak)
            return cash[x.getAutore()];
    return -1;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::map<int, int> tally;
    for (auto &x : content)
        tally[x.getPrezzo()]++;
    auto half = static_cast<int>(content.size()) / 2;
    auto acc = 0;
    for (auto &kv : tally)
    {
        acc += kv.second;
        // Prices 2, 2, 2, 10 give half 2; acc is 3 after the first key, so 2 is returned.
        if (acc > half)
            return kv.first;
    }
    return -1;
}

static int spread(Graph &g, const std::string &s)
{
    Counter got;
    std::vector<std::string> stack{s};
    while (!stack.empty())
    {
        auto cur = stack.back();
        stack.pop_back();
        // May add an empty entry to g for a linked title without an album; the results of later
        // walks stay the same.
        for (auto &nx : g[cur])
            if (got[nx]++ == 0)
                stack.push_back(nx);
    }
    // Counts distinct link targets, not links followed: two albums pointing to one title add 1.
    return static_cast<int>(got.size());
}

static Graph graphOf(const std::list<Album> &lst)
{
    Graph g;
    for (auto &x : lst)
        g[x.getTitolo()].push_back(x.getCollegamentoA());
    return g;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    auto g = graphOf(content);
    auto top = -1;
    for (auto &x : content)
        top = std::max(top, spread(g, x.getTitolo()));
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    auto g = graphOf(content);
    return spread(g, content.front().getTitolo());
}
