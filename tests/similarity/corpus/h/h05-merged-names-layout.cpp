/*
 * Computes author, price and link figures for the album list, returning -1 when it is empty.
 * Author counts are gathered in one pass and the winner is chosen afterwards. Link queries turn
 * the list into a sorted edge vector once, then count the distinct titles reachable from an origin
 * by repeated binary search.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <set>
#include <stack>
#include <string>
#include <utility>
#include <vector>

namespace
{
    // What we know about one artist so far.
    struct ArtistCount
    {
        std::string artist;
        int n = 0;
        int sum = 0;
        explicit ArtistCount(std::string a) : artist(std::move(a)) {}
    };

    // Counts in order of each artist's first album; record() finds the row and adds to it.
    struct ArtistCounts
    {
        std::vector<ArtistCount> list;

        void record(const std::string& artist, int price)
        {
            ArtistCount* row = nullptr;
            for (ArtistCount& c : list)
                if (c.artist == artist) { row = &c; break; }
            // The pointer is taken after the append, because growing the vector can move its
            // elements.
            if (!row) { list.emplace_back(artist); row = &list.back(); }
            ++row->n;
            row->sum += price;
        }
        // Needs a non-empty list, which metodo1 ensures by returning early. On equal counts the
        // earlier artist stays the winner, so counts 1, 2, 2 give the second.
        const ArtistCount& top() const
        {
            const ArtistCount* winner = &list.front();
            for (const ArtistCount& c : list)
                if (c.n > winner->n) winner = &c;
            return *winner;
        }
    };

    // Links sorted by their source title, so one title's links sit side by side.
    struct Links
    {
        std::vector<std::pair<std::string, std::string>> edges;

        explicit Links(const std::list<Album>& albums)
        {
            for (const Album& al : albums) edges.emplace_back(al.getTitolo(), al.getCollegamentoA());
            // Pairs compare by source title first, the order that lower_bound in countFrom depends
            // on.
            std::sort(edges.begin(), edges.end());
        }
        int countFrom(const std::string& origin) const
        {
            std::set<std::string> got;
            std::stack<std::string> work;
            work.push(origin);
            while (!work.empty())
            {
                std::string t = work.top();
                work.pop();
                // Pairing the title with an empty string places the search at the start of that
                // title's edges; with none, the loop below ends at once.
                auto e = std::lower_bound(edges.begin(), edges.end(), std::make_pair(t, std::string()));
                // A target is stacked only when newly inserted, so cycles end. The origin is not
                // inserted up front and counts only if a link returns to it.
                for (; e != edges.end() && e->first == t; ++e)
                    if (got.insert(e->second).second) work.push(e->second);
            }
            return static_cast<int>(got.size());
        }
    };
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    ArtistCounts counts;
    for (const Album& al : content) counts.record(al.getAutore(), al.getPrezzo());
    return counts.top().sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> v;
    for (const Album& al : content) v.push_back(al.getPrezzo());
    std::sort(v.begin(), v.end());
    // Sorted prices 5, 7, 9, 12 give index 2, so 9: the upper middle for an even count.
    return v.at(v.size() / 2);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    const Links links(content);
    int most = -1;
    // Trying the source title of each edge covers every album title, since each album adds one
    // edge.
    for (const auto& e : links.edges) most = std::max(most, links.countFrom(e.first));
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    const Links links(content);
    return links.countFrom(content.front().getTitolo());
}
