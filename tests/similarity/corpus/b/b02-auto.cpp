#include "ArchivioMusicale.h"

#include <cstddef>
#include <map>
#include <set>
#include <stack>
#include <string>

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;

    std::map<std::string, int> albumsPerAuthor;
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        ++albumsPerAuthor[it->getAutore()];

    // Walk the list in order and only take a strictly larger count, so that
    // on a tie the author met first keeps the lead.
    auto leader = std::string();
    auto leaderCount = 0;
    for (auto it = content.cbegin(); it != content.cend(); ++it) {
        const auto entry = albumsPerAuthor.find(it->getAutore());
        if (entry->second > leaderCount) {
            leaderCount = entry->second;
            leader = entry->first;
        }
    }

    auto total = 0;
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        if (it->getAutore() == leader)
            total += it->getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;

    // a multiset keeps the prices sorted as they go in
    std::multiset<int> prices;
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        prices.insert(it->getPrezzo());

    auto middle = prices.cbegin();
    for (auto step = std::size_t{0}; step < prices.size() / 2; ++step)
        ++middle;
    return *middle;
}

// Number of distinct titles reached from start by one or more links.
static int reachableFrom(const std::list<Album>& albums, const std::string& start)
{
    std::set<std::string> visited;
    std::stack<std::string> pending;
    pending.push(start);
    while (!pending.empty()) {
        const auto title = pending.top();
        pending.pop();
        for (auto it = albums.begin(); it != albums.end(); ++it) {
            if (it->getTitolo() != title)
                continue;
            const auto link = it->getCollegamentoA();
            if (visited.insert(link).second)
                pending.push(link);
        }
    }
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;

    auto best = -1;
    for (auto it = content.cbegin(); it != content.cend(); ++it) {
        const auto reached = reachableFrom(content, it->getTitolo());
        if (reached > best)
            best = reached;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    const auto first = content.cbegin();
    return reachableFrom(content, first->getTitolo());
}
