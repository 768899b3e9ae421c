/*
 * Produces four int answers from content through hash multimaps and explicit iterator loops, with
 * -1 for an empty list. Link queries first build a TitleLinks index with linksByTitle and hand it
 * to visitFrom, which finds a title's links by key instead of scanning the albums. The author
 * query groups prices by author in the same manner. The indexes are locals, rebuilt on each call.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

typedef std::unordered_multimap<std::string, std::string> TitleLinks;
typedef std::unordered_multimap<std::string, int> AuthorPrices;

// Albums with the same title keep separate entries, so none of their links is lost.
static TitleLinks linksByTitle(const std::list<Album>& albums)
{
    TitleLinks result;
    for (std::list<Album>::const_iterator a = albums.begin(); a != albums.end(); ++a)
        result.emplace(a->getTitolo(), a->getCollegamentoA());
    return result;
}

static int visitFrom(const TitleLinks& links, const std::string& origin)
{
    std::unordered_set<std::string> visited;
    std::vector<std::string> work;
    work.push_back(origin);
    while (!work.empty())
    {
        std::string current = work.back();
        work.pop_back();
        std::pair<TitleLinks::const_iterator, TitleLinks::const_iterator> range = links.equal_range(current);
        for (TitleLinks::const_iterator it = range.first; it != range.second; ++it)
        {
            // A link counts when it is first inserted, and only then is it expanded. The origin is
            // not inserted up front, so it counts only if some link leads back to it.
            if (visited.insert(it->second).second)
                work.push_back(it->second);
        }
    }
    return (int)visited.size();
}

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        AuthorPrices byAuthor;
        for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
            byAuthor.emplace(a->getAutore(), a->getPrezzo());

        std::string winner;
        long winnerCount = 0;
        for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
        {
            // The range holds one entry per album of this author, so its length is the album
            // count.
            std::pair<AuthorPrices::const_iterator, AuthorPrices::const_iterator> r = byAuthor.equal_range(a->getAutore());
            long n = 0;
            for (AuthorPrices::const_iterator it = r.first; it != r.second; ++it)
                n++;
            // An equal count leaves the winner alone: the hash order of the map plays no part, and
            // the author met first in content wins ties.
            if (n > winnerCount)
            {
                winnerCount = n;
                winner = a->getAutore();
            }
        }

        std::pair<AuthorPrices::const_iterator, AuthorPrices::const_iterator> r = byAuthor.equal_range(winner);
        int sum = 0;
        for (AuthorPrices::const_iterator it = r.first; it != r.second; ++it)
            sum += it->second;
        return sum;
    }
    else
        return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        std::vector<int> prices;
        for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
            prices.push_back(a->getPrezzo());

        // Starting from the first price needs a non-empty list, which the outer check ensures.
        int low = prices[0], high = prices[0];
        for (size_t i = 1; i < prices.size(); i++)
        {
            if (prices[i] < low) low = prices[i];
            if (prices[i] > high) high = prices[i];
        }
        // One counter for each value from low to high, both included: prices 10 to 13 need 4
        // counters, and price 12 falls in counter 2.
        std::vector<int> counter(high - low + 1, 0);
        for (size_t i = 0; i < prices.size(); i++)
            counter[prices[i] - low]++;

        int remaining = (int)(prices.size() / 2);
        int i = 0;
        while (true)
        {
            remaining -= counter[i];
            // Below zero means that the sorted element at index size / 2 has this value. For 10,
            // 13, 12: remaining starts at 1, goes to 0 at i = 0, stays 0 at i = 1, and reaches -1
            // at i = 2, giving 12.
            if (remaining < 0)
                return low + i;
            i++;
        }
    }
    else
        return -1;
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty())
    {
        const TitleLinks links = linksByTitle(content);
        int best = 0;
        TitleLinks::const_iterator it = links.begin();
        while (it != links.end())
        {
            int n = visitFrom(links, it->first);
            if (n > best)
                best = n;
            // Moves past all entries with the same title, since a second walk from it would give
            // the same count.
            it = links.equal_range(it->first).second;
        }
        return best;
    }
    else
        return -1;
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty())
    {
        const TitleLinks links = linksByTitle(content);
        // Hash order has no first album, so the starting title is taken from content itself.
        return visitFrom(links, content.front().getTitolo());
    }
    else
        return -1;
}
