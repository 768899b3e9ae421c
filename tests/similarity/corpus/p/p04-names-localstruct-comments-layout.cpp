#include "ArchivioMusicale.h"
#include <climits>
#include <iterator>
#include <set>
#include <string>
#include <utility>

typedef std::pair<std::string, std::string> Arc;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    // grouped by author; inside a group by list position, with the price alongside
    std::set<std::pair<std::string, std::pair<int, int>>> clustered;
    int idx = 0;
    for (const auto& alb : content)
        clustered.insert(std::make_pair(alb.getAutore(), std::make_pair(idx++, alb.getPrezzo())));

    // ((minus how many, where it first shows up), money): begin() is the answer
    std::set<std::pair<std::pair<int, int>, int>> podium;
    auto from = clustered.begin();
    while (from != clustered.end())
    {
        auto to = clustered.upper_bound(std::make_pair(from->first, std::make_pair(INT_MAX, INT_MAX)));
        int groupSize = (int)std::distance(from, to);
        int cash = 0;
        for (auto q = from; q != to; ++q)
            cash += q->second.second;
        podium.insert(std::make_pair(std::make_pair(-groupSize, from->second.first), cash));
        from = to;
    }
    return podium.begin()->second;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;

    // the index makes two equal prices different entries
    std::set<std::pair<int, int>> priced;
    int idx = 0;
    for (const auto& alb : content)
        priced.insert(std::make_pair(alb.getPrezzo(), idx++));

    auto mid = priced.begin();
    std::advance(mid, priced.size() / 2);
    return mid->first;
}

// The link table and the walk over it, kept together.
struct Links
{
    std::set<Arc> arcs;

    explicit Links(const std::list<Album>& all)
    {
        for (const auto& alb : all)
            arcs.insert(Arc(alb.getTitolo(), alb.getCollegamentoA()));
    }

    int sizeFrom(const std::string& seedTitle) const
    {
        std::set<std::string> got;
        std::set<std::string> waiting;
        waiting.insert(seedTitle);
        while (!waiting.empty())
        {
            std::string t = *waiting.begin();
            waiting.erase(waiting.begin());
            for (auto a = arcs.lower_bound(Arc(t, "")); a != arcs.end() && a->first == t; ++a)
                if (got.insert(a->second).second)
                    waiting.insert(a->second);
        }
        return (int)got.size();
    }
};

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;

    Links links(content);
    // (how many, title) per arc start: the largest sits last
    std::set<std::pair<int, std::string>> scores;
    for (const auto& arc : links.arcs)
        scores.insert(std::make_pair(links.sizeFrom(arc.first), arc.first));
    return scores.rbegin()->first;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return Links(content).sizeFrom(content.begin()->getTitolo());
}
