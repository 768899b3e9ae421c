/*
 * Free helpers scan the archive to count albums per author, add up one author's prices and walk
 * links breadth first; the member functions combine them after turning away an empty list with -1.
 * Asserts state what the walk guarantees, and they vanish when NDEBUG is defined.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <list>
#include <map>
#include <string>

namespace {

// How many albums each author has.
std::map<std::string, int> albumsPerAuthor(const std::list<Album>& archive)
{
    std::map<std::string, int> howMany;
    for (const auto& a : archive) howMany[a.getAutore()] += 1;
    return howMany;
}

// Sum of the prices of one author.
int priceOfAuthor(const std::list<Album>& archive, const std::string& name)
{
    auto sum = 0;
    for (const auto& a : archive)
        if (a.getAutore() == name) sum += a.getPrezzo();
    return sum;
}

// Visit by levels (queue); the map remembers at which level each title was
// met, its size is the number of titles reached.
int visitFrom(const std::list<Album>& archive, const std::string& first)
{
    std::list<std::pair<std::string, int>> queue;
    std::map<std::string, int> level;
    queue.emplace_back(first, 0);
    while (!queue.empty()) {
        const auto depth = queue.front().second;
        const auto current = queue.front().first;
        queue.pop_front();
        for (const auto& a : archive) {
            if (a.getTitolo() != current) continue;
            const auto next = a.getCollegamentoA();
            if (level.count(next)) continue;
            // Recorded on first meeting, which in a queue-based walk is the shortest distance, and
            // also what keeps a cycle from being queued again.
            level[next] = depth + 1;
            queue.emplace_back(next, depth + 1);
        }
    }
    // Each key is the link target of some album, so the size cannot even exceed archive.size().
    assert(level.size() <= 2 * archive.size());
    return static_cast<int>(level.size());
}

}  // namespace

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    const auto start = content.front().getTitolo();
    return visitFrom(content, start);
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::list<int> prices;
    for (const auto& a : content) prices.push_back(a.getPrezzo());
    prices.sort();
    auto it = prices.begin();
    std::advance(it, prices.size() / 2);
    return *it;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    auto best = -1;
    for (const auto& a : content) {
        const auto found = visitFrom(content, a.getTitolo());
        best = std::max(best, found);
    }
    // A walk starting from an album's own title reaches at least that album's link target.
    assert(best >= 1);
    return best;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;

    const auto howMany = albumsPerAuthor(content);

    auto most = 0;
    for (const auto& entry : howMany) most = std::max(most, entry.second);

    // first album in the list whose author has the most albums
    std::string chosen;
    for (const auto& a : content) {
        // howMany is const, which rules out operator[]; at() finds every author because the map
        // was built from this same list.
        if (howMany.at(a.getAutore()) == most) {
            chosen = a.getAutore();
            break;
        }
    }
    // An author's name could itself be empty, so an empty chosen is checked against the map before
    // giving up.
    if (chosen.empty() && howMany.count(chosen) == 0) return 0;

    return priceOfAuthor(content, chosen);
}
