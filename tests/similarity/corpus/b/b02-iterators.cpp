/*
 * Answers the four archive queries with ordered standard containers and explicit const iterators,
 * returning -1 when content is empty. The author query counts in a map and then walks the list
 * again, since the map's order is alphabetical. Both link queries go through reachableFrom, which
 * rescans the whole album list for each title it takes off a stack.
 */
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
    for (std::list<Album>::const_iterator it = content.cbegin(); it != content.cend(); ++it)
        ++albumsPerAuthor[it->getAutore()];

    // Walk the list in order and only take a strictly larger count, so that
    // on a tie the author met first keeps the lead.
    std::string leader;
    int leaderCount = 0;
    for (std::list<Album>::const_iterator it = content.cbegin(); it != content.cend(); ++it) {
        // The lookup cannot miss, because the loop above counted the author of every album in this
        // same list.
        std::map<std::string, int>::const_iterator entry = albumsPerAuthor.find(it->getAutore());
        if (entry->second > leaderCount) {
            leaderCount = entry->second;
            leader = entry->first;
        }
    }

    int total = 0;
    for (std::list<Album>::const_iterator it = content.cbegin(); it != content.cend(); ++it)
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
    for (std::list<Album>::const_iterator it = content.cbegin(); it != content.cend(); ++it)
        prices.insert(it->getPrezzo());

    // Multiset iterators cannot jump, so the middle is reached step by step. Four prices mean two
    // steps, landing on the third smallest.
    std::multiset<int>::const_iterator middle = prices.begin();
    for (std::size_t step = 0; step < prices.size() / 2; ++step)
        ++middle;
    return *middle;
}

// Number of distinct titles reached from start by one or more links.
static int reachableFrom(const std::list<Album>& albums, const std::string& start)
{
    // start is not inserted here, so it is counted only if some link leads back to it.
    std::set<std::string> visited;
    std::stack<std::string> pending;
    pending.push(start);
    while (!pending.empty()) {
        // Copied rather than referenced, because pop() destroys the element that top() refers to.
        const std::string title = pending.top();
        pending.pop();
        for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
            if (it->getTitolo() != title)
                continue;
            const std::string link = it->getCollegamentoA();
            // insert reports true only for a new title, so each link is pushed at most once and
            // cycles come to an end.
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

    int best = -1;
    for (std::list<Album>::const_iterator it = content.cbegin(); it != content.cend(); ++it) {
        // Every album has a link, so this is at least 1 and replaces the initial -1.
        const int reached = reachableFrom(content, it->getTitolo());
        if (reached > best)
            best = reached;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    std::list<Album>::const_iterator first = content.cbegin();
    return reachableFrom(content, first->getTitolo());
}
