/*
 * Works out the album figures with explicit loops over rows copied from the list. The author
 * search counts hits for each row in turn, then a second pass adds up the leader's prices. For the
 * link figures, walkFrom follows links from a title with a pending stack and a visited set; one
 * method tries it from each distinct album title, the other from the first.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    auto pairs = std::vector<std::pair<std::string, int>>{};
    for (const auto& rec : content)
        pairs.emplace_back(rec.getAutore(), rec.getPrezzo());

    auto leader = std::string{};
    auto leaderHits = -1L;
    for (const auto& [name, cost] : pairs)
    {
        auto hits = 0L;
        for (const auto& other : pairs)
            if (other.first == name)
                ++hits;
        // Strictly more hits are needed, so in the order X, Y, Y, X both have 2 and X remains
        // leader.
        if (hits > leaderHits)
        {
            leaderHits = hits;
            leader = name;
        }
    }

    auto sum = 0;
    for (const auto& [name, cost] : pairs)
        if (name == leader)
            sum += cost;
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;

    auto costs = std::vector<int>{};
    for (const auto& rec : content)
        costs.push_back(rec.getPrezzo());
    std::sort(costs.begin(), costs.end());
    // The index rounds down: three prices give 1, the middle one, and two give 1, the larger.
    return costs.at(costs.size() / 2);
}

namespace
{

// The deduced return type means this must be defined before the methods that call it.
auto walkFrom(const std::list<Album>& recs, const std::string& origin)
{
    // origin is left out on purpose of counting: it enters visited only through a link. A single
    // album linking to itself therefore gives 1, and one linking elsewhere also gives 1.
    auto visited = std::unordered_set<std::string>{};
    auto pending = std::vector<std::string>{origin};
    while (!pending.empty())
    {
        auto name = pending.back();
        pending.pop_back();
        for (const auto& rec : recs)
        {
            if (rec.getTitolo() != name)
                continue;
            // added is false for a title already visited, which keeps it from being queued again
            // and stops endless cycling.
            if (auto [pos, added] = visited.insert(rec.getCollegamentoA()); added)
                pending.push_back(*pos);
        }
    }
    return static_cast<int>(visited.size());
}

} // namespace

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;

    auto most = -1;
    for (auto cur = content.begin(); cur != content.end(); ++cur)
    {
        auto name = cur->getTitolo();
        auto before = false;
        // Searches the albums ahead of cur for the same title, so a repeated title is walked only
        // at its first occurrence.
        for (auto prev = content.begin(); prev != cur; ++prev)
        {
            if (prev->getTitolo() == name)
            {
                before = true;
                break;
            }
        }
        if (before)
            continue;
        most = std::max(most, walkFrom(content, name));
    }
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return walkFrom(content, content.front().getTitolo());
}
