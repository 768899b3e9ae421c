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

    // group the albums by author; the int keeps them in list order inside a group
    std::set<std::pair<std::string, int>> grouped;
    int idx = 0;
    for (const auto& alb : content)
        grouped.insert(std::make_pair(alb.getAutore(), idx++));

    // ((minus how many, where it first shows up), who): begin() is the answer
    std::set<std::pair<std::pair<int, int>, std::string>> podium;
    auto from = grouped.begin();
    while (from != grouped.end())
    {
        auto to = grouped.upper_bound(std::make_pair(from->first, INT_MAX));
        int howMany = (int)std::distance(from, to);
        podium.insert(std::make_pair(std::make_pair(-howMany, from->second), from->first));
        from = to;
    }
    const std::string champ = podium.begin()->second;

    int money = 0;
    for (const auto& alb : content)
        if (alb.getAutore() == champ)
            money += alb.getPrezzo();
    return money;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;

    // the index makes two equal prices different entries
    std::set<std::pair<int, int>> costs;
    int idx = 0;
    for (const auto& alb : content)
        costs.insert(std::make_pair(alb.getPrezzo(), idx++));

    auto mid = costs.begin();
    std::advance(mid, costs.size() / 2);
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

    int countFrom(const std::string& root) const
    {
        std::set<std::string> got;
        std::set<std::string> waiting;
        waiting.insert(root);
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
        scores.insert(std::make_pair(links.countFrom(arc.first), arc.first));
    return scores.rbegin()->first;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return Links(content).countFrom(content.begin()->getTitolo());
}
