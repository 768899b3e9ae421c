/*
 * Answers four queries on the album list, with the main work nested under a non-empty check and -1
 * as the fallback. metodo4 and metodo3 both use countReached, which keeps its link map, visited
 * set and recursive function together in one local object. metodo2 sorts a copy of the prices and
 * takes the middle, while metodo1 finds the most frequent author and sums that author's prices.
 * The methods do not depend on one another and leave content unchanged.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// Shared by queries 3 and 4: the number of titles reachable from `from`.
static int countReached(const std::list<Album>& content, const std::string& from)
{
    // Groups the state of a single walk. Each call of countReached makes a new one, so marks from
    // one starting title do not affect the next.
    struct Walker
    {
        std::map<std::string, std::vector<std::string>> links;
        std::set<std::string> marked;
        std::function<void(const std::string&)> visit;
    } w;
    for (const Album& a : content)
        w.links[a.getTitolo()].push_back(a.getCollegamentoA());
    // The function is stored inside w and refers back to w, so it is valid only while this same
    // object exists; a copy of w would still act on the original. The links are filled in before
    // the walk starts.
    w.visit = [&w](const std::string& title)
    {
        // find is used because operator[] would add an empty row for a title that has no album.
        auto found = w.links.find(title);
        if (found == w.links.end())
            return;
        for (const std::string& next : found->second)
            if (w.marked.insert(next).second)
                w.visit(next);
    };
    w.visit(from);
    return static_cast<int>(w.marked.size());
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty())
    {
        auto firstTitle = [this]() { return content.front().getTitolo(); };
        return countReached(content, firstTitle());
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty())
    {
        // Each count is at least 1, as the starting title belongs to an album whose link is
        // marked, so -1 does not survive the loop.
        int best = -1;
        auto better = [](int a, int b) { return a < b ? b : a; };
        for (const Album& a : content)
            best = better(best, countReached(content, a.getTitolo()));
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        auto middleOf = [](std::vector<int> v)
        {
            std::sort(v.begin(), v.end());
            // Index size / 2 is always valid here, even for one price, where it is 0.
            return v[v.size() / 2];
        };
        auto collectPrices = [this]()
        {
            std::vector<int> v(content.size());
            std::transform(content.begin(), content.end(), v.begin(), [](const Album& a) { return a.getPrezzo(); });
            return v;
        };
        return middleOf(collectPrices());
    }
    return -1;
}

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        auto totalOf = [this](const std::string& author)
        {
            int t = 0;
            for (const Album& a : content)
                if (a.getAutore() == author)
                    t += a.getPrezzo();
            return t;
        };
        auto albumsBy = [this](const std::string& author)
        {
            return std::count_if(content.begin(), content.end(), [&](const Album& a) { return a.getAutore() == author; });
        };
        auto pickLeader = [&]()
        {
            std::string leader = content.front().getAutore();
            long most = albumsBy(leader);
            for (const Album& a : content)
            {
                long c = albumsBy(a.getAutore());
                // Only a larger count takes over, so a tie stays with the author who appears
                // earlier in the list.
                if (c > most)
                {
                    most = c;
                    leader = a.getAutore();
                }
            }
            return leader;
        };
        return totalOf(pickLeader());
    }
    return -1;
}
