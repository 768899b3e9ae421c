/*
 * Answers four queries by scanning the album list with for_each and lambdas, returning -1 when the
 * list is empty. The author query recounts albums for each entry, the price query builds a sorted
 * vector, and the two link queries share a breadth-first walk that rescans the list for each title
 * it takes from the queue.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <queue>
#include <string>
#include <vector>

// distinct titles reachable from src; the visited titles live in a sorted vector
static int reachable(const std::list<Album>& coll, const std::string& src)
{
    // src is queued but not put in done, so it counts only if a link leads back to it.
    auto done = std::vector<std::string>();
    auto todo = std::queue<std::string>();
    todo.push(src);
    while (!todo.empty())
    {
        const auto cur = todo.front();
        todo.pop();
        std::for_each(coll.begin(), coll.end(), [&](const Album& x)
        {
            if (x.getTitolo() == cur)
            {
                const auto dest = x.getCollegamentoA();
                // One search serves as both membership test and insertion point, which keeps done
                // sorted. A title is queued only when newly inserted, so cycles come to an end.
                auto where = std::lower_bound(done.begin(), done.end(), dest);
                if (where != done.end() && *where == dest)
                    return;
                done.insert(where, dest);
                todo.push(dest);
            }
        });
    }
    return (int)done.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    auto boss = std::string();
    auto bossAlbums = 0;
    std::for_each(content.begin(), content.end(), [&](const Album& x)
    {
        auto k = 0;
        std::for_each(content.begin(), content.end(), [&](const Album& y)
        {
            if (y.getAutore() != x.getAutore())
                return;
            k++;
        });
        // Rejecting equal counts leaves a tie with the author met first in the list.
        if (k <= bossAlbums)
            return;
        bossAlbums = k;
        boss = x.getAutore();
    });
    auto total = 0;
    std::for_each(content.begin(), content.end(), [&](const Album& x)
    {
        if (x.getAutore() != boss)
            return;
        total += x.getPrezzo();
    });
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // every price goes straight into its sorted place
    auto sorted = std::vector<int>();
    std::for_each(content.begin(), content.end(), [&](const Album& x)
    {
        const auto price = x.getPrezzo();
        sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), price), price);
    });
    // An even count takes the upper middle: of 10, 20, 30, 40 it returns 30.
    return sorted[sorted.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    auto best = -1;
    std::for_each(content.begin(), content.end(), [&](const Album& x)
    {
        const auto r = reachable(content, x.getTitolo());
        if (r <= best)
            return;
        best = r;
    });
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    // the first album is the first one the walk meets
    auto first = true;
    auto result = -1;
    std::for_each(content.begin(), content.end(), [&](const Album& x)
    {
        // for_each cannot be left early, so the flag turns the remaining calls into no-ops.
        if (!first)
            return;
        result = reachable(content, x.getTitolo());
        first = false;
    });
    return result;
}
