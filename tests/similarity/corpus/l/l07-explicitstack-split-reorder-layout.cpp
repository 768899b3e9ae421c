/*
 * Works out four results directly on the album list, using standard algorithms and no index or
 * graph. metodo1 folds the list into the author with the most albums and sums that author's
 * prices; metodo2 sorts the prices and takes the middle one. metodo3 and metodo4 count titles
 * reachable through links, and an empty list gives -1 throughout.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>
#include <set>
#include <stack>
#include <string>
#include <vector>

namespace {

std::optional<std::string> firstTitle(const std::list<Album>& albums)
{
    if (albums.empty()) return std::nullopt;
    return albums.front().getTitolo();
}

long albumsOf(const std::list<Album>& albums, const std::string& author)
{
    return std::count_if(albums.begin(), albums.end(), [&](const Album& a) { return a.getAutore() == author; });
}

std::optional<std::string> leadingAuthor(const std::list<Album>& albums)
{
    // The fold carries the best author so far, empty only before the first album. Each later step
    // counts two authors over the whole list, so the time grows with the square of its length.
    return std::accumulate(albums.begin(), albums.end(), std::optional<std::string>{},
        [&](std::optional<std::string> best, const Album& a)
        {
            // The test on best comes first because *best must not be read while it is empty. Equal
            // counts keep the earlier author.
            if (!best || albumsOf(albums, a.getAutore()) > albumsOf(albums, *best)) return std::optional<std::string>(a.getAutore());
            return best;
        });
}

int reachableFrom(const std::list<Album>& albums, const std::string& start)
{
    std::stack<std::string> pending;
    std::set<std::string> reached;
    pending.push(start);
    while (!pending.empty())
    {
        // The title is copied because pop destroys the element that top refers to.
        std::string title = pending.top();
        pending.pop();
        std::for_each(albums.begin(), albums.end(), [&](const Album& a)
        {
            // The link is inserted only when the title matches, and pushed only when the insertion
            // is new, which ends the search on cyclic links.
            if (a.getTitolo() == title && reached.insert(a.getCollegamentoA()).second) pending.push(a.getCollegamentoA());
        });
    }
    return static_cast<int>(reached.size());
}

}

int ArchivioMusicale::metodo4()
{
    std::optional<std::string> start = firstTitle(content);
    return start ? reachableFrom(content, *start) : -1;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    std::vector<int> sizes;
    std::transform(content.begin(), content.end(), std::back_inserter(sizes),
        [this](const Album& a) { return reachableFrom(content, a.getTitolo()); });
    return std::accumulate(sizes.begin(), sizes.end(), -1, [](int a, int b) { return std::max(a, b); });
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::vector<int> prices(content.size());
    std::transform(content.begin(), content.end(), prices.begin(), [](const Album& a) { return a.getPrezzo(); });
    std::sort(prices.begin(), prices.end());
    // With an even number of prices this is the upper of the two middle ones: four prices give
    // index 2.
    return prices[prices.size() / 2];
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::optional<std::string> leader = leadingAuthor(content);
    // leader holds a value here because content is not empty, so it can be dereferenced.
    return std::accumulate(content.begin(), content.end(), 0,
        [&](int sum, const Album& a) { return a.getAutore() == *leader ? sum + a.getPrezzo() : sum; });
}
