/*
 * Answers two reach queries, a median price query and a price sum for the author with the most
 * albums, each giving -1 on an empty list. Reach is walked in waves over title strings: linksFrom
 * turns one wave into the titles it links to, and reachCount keeps the new ones until a wave comes
 * up empty. metodo4 walks from the first title, metodo3 from each distinct title.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <iterator>
#include <list>
#include <string>
#include <vector>

namespace
{
struct Tally
{
    std::string author;
    int albums;
    int sum;
};

/* all links out of the titles in ts: sorted, each once */
std::vector<std::string> linksFrom(const std::list<Album>& archive, const std::vector<std::string>& ts)
{
    std::vector<std::string> out;
    for (const Album& a : archive)
        if (std::find(ts.begin(), ts.end(), a.getTitolo()) != ts.end())
            out.push_back(a.getCollegamentoA());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The start is not put in reached, so it counts only if a link returns to it. With links A to B
// and B to A, the waves from A are A, B, A and the result is 2.
int reachCount(const std::list<Album>& archive, const std::string& start)
{
    std::vector<std::string> reached; /* sorted */
    std::vector<std::string> wave{start};
    while (!wave.empty())
    {
        std::vector<std::string> next = linksFrom(archive, wave);
        // Dropping titles already reached is what ends the loop on a cycle. The rest stays sorted,
        // as merge needs.
        next.erase(std::remove_if(next.begin(), next.end(),
                       [&](const std::string& t)
                       { return std::binary_search(reached.begin(), reached.end(), t); }),
            next.end());
        std::vector<std::string> both;
        std::merge(reached.begin(), reached.end(), next.begin(), next.end(), std::back_inserter(both));
        reached.swap(both);
        wave.swap(next);
    }
    return (int)reached.size();
}
} // namespace

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return reachCount(content, content.front().getTitolo());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::vector<std::string> starts;
    for (const Album& a : content)
        starts.push_back(a.getTitolo());
    std::sort(starts.begin(), starts.end());
    // Albums sharing a title would repeat the same walk.
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    int best = 0;
    for (const std::string& s : starts)
        best = std::max(best, reachCount(content, s));
    return best;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> prices;
    for (const Album& a : content)
        prices.push_back(a.getPrezzo());
    std::sort(prices.begin(), prices.end());
    auto middle = prices.begin();
    std::advance(middle, prices.size() / 2);
    return *middle;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    /* one tally per author, in the order they first show up */
    std::list<Tally> tallies;
    for (const Album& a : content)
    {
        auto hit = std::find_if(tallies.begin(), tallies.end(),
            [&](const Tally& t) { return t.author == a.getAutore(); });
        // insert returns the new node, so the updates below serve old and new authors alike.
        if (hit == tallies.end())
            hit = tallies.insert(tallies.end(), Tally{a.getAutore(), 0, 0});
        hit->sum += a.getPrezzo();
        hit->albums += 1;
    }
    auto lead = tallies.begin();
    // Strictly greater leaves a tie with the author met first.
    for (auto t = tallies.begin(); t != tallies.end(); ++t)
        if (t->albums > lead->albums)
            lead = t;
    return lead->sum;
}
