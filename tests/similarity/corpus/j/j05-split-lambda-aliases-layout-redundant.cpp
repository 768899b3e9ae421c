/*
 * Breaks the link walk into small steps that each return a new set or vector: select the albums
 * with a frontier title, take their links, drop the known ones, merge the rest. closureSize
 * repeats this chain until nothing new appears. The queries name their lambdas and hand them to
 * standard algorithms, with asserts stating what should hold in between. Each query first returns
 * -1 for an empty archive, so the later dereferences have an element to read.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cassert>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using TitleSet = std::set<std::string>;
using AlbumList = std::list<Album>;

static std::vector<Album> albumsTitled(const AlbumList& albums, const TitleSet& from)
{
    // Holds copies of the albums in list order; several albums with one title are all picked.
    std::vector<Album> picked;
    std::copy_if(albums.begin(), albums.end(), std::back_inserter(picked),
        [&](const Album& a) { return from.count(a.getTitolo()) > 0; });
    return picked;
}

static TitleSet linksOf(const std::vector<Album>& picked)
{
    TitleSet out;
    std::transform(picked.begin(), picked.end(), std::inserter(out, out.end()),
        [](const Album& a) { return a.getCollegamentoA(); });
    return out;
}

static TitleSet onlyNew(const TitleSet& next, const TitleSet& known)
{
    TitleSet fresh;
    // Relies on both sets being sorted alike, which TitleSet provides with its default ordering.
    std::set_difference(next.begin(), next.end(), known.begin(), known.end(),
        std::inserter(fresh, fresh.end()));
    return fresh;
}

static int closureSize(const AlbumList& albums, const std::string& start)
{
    // closure starts empty and start is only in the frontier, so a title that links to itself
    // gives 1, from the link and not from the start.
    TitleSet closure, frontier{start};
    std::string log;
    while (!frontier.empty())
    {
        // Evaluated from the inside out against the closure of earlier rounds, so it must run
        // before the swap below.
        TitleSet fresh = onlyNew(linksOf(albumsTitled(albums, frontier)), closure);
        TitleSet grown;
        std::set_union(closure.begin(), closure.end(), fresh.begin(), fresh.end(),
            std::inserter(grown, grown.end()));
        // Holds because onlyNew removed everything already in closure, so the two sets share no
        // title.
        assert(grown.size() == closure.size() + fresh.size());
        log += std::to_string(fresh.size()) + " ";
        closure.swap(grown);
        frontier.swap(fresh);
    }
    return (int)closure.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    auto albumsBy = [this](const Album& a)
    {
        return std::count_if(content.begin(), content.end(),
            [&](const Album& b) { return b.getAutore() == a.getAutore(); });
    };
    // Each comparison counts the albums of two authors over the whole list, which makes the search
    // quadratic.
    auto fewer = [&](const Album& x, const Album& y) { return albumsBy(x) < albumsBy(y); };
    // The first of equal maxima is returned, so a tie goes to the author whose album comes
    // earliest.
    auto leader = std::max_element(content.begin(), content.end(), fewer);
    assert(leader != content.end());
    const std::string author = leader->getAutore();
    // Captures author by reference and therefore has to follow its definition. The running sum
    // passes through unchanged for other authors.
    auto addIfHis = [&](int sum, const Album& a)
    { return a.getAutore() == author ? sum + a.getPrezzo() : sum; };
    return std::accumulate(content.begin(), content.end(), 0, addIfHis);
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // Full length from the start, because transform overwrites elements and does not append.
    std::vector<int> prices(content.size());
    auto priceOf = [](const Album& a) { return a.getPrezzo(); };
    std::transform(content.begin(), content.end(), prices.begin(), priceOf);
    std::sort(prices.begin(), prices.end());
    assert(std::is_sorted(prices.begin(), prices.end()));
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::vector<int> sizes(content.size());
    auto sizeFrom = [this](const Album& a) { return closureSize(content, a.getTitolo()); };
    std::transform(content.begin(), content.end(), sizes.begin(), sizeFrom);
    // The vector has one size per album, so max_element has something to point to.
    return *std::max_element(sizes.begin(), sizes.end());
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return closureSize(content, content.front().getTitolo());
}
