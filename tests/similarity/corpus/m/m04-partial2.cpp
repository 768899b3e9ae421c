/*
 * Runs the four queries on multimaps, which keep one entry per album under its author or title.
 * metodo1 compares how many entries authors have and sums the winner's prices, and metodo2 sorts
 * the prices for the middle one. metodo3 and metodo4 build the links once per call and count,
 * through a recursive visit, the titles reached from a start. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// Query 1. Every album goes into a multimap under its author; the author
// whose range is longest wins, the first one met in the list on a tie.
int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::multimap<std::string, int> pricesByAuthor;
    for (const Album& album : content)
        pricesByAuthor.insert(std::make_pair(album.getAutore(), album.getPrezzo()));

    std::string chosen;
    long chosenSize = 0;
    for (const Album& album : content)
    {
        long size = static_cast<long>(pricesByAuthor.count(album.getAutore()));
        // Equal sizes leave the choice alone, which is what keeps the first author met.
        if (size > chosenSize)
        {
            chosenSize = size;
            chosen = album.getAutore();
        }
    }
    int sum = 0;
    auto range = pricesByAuthor.equal_range(chosen);
    for (auto it = range.first; it != range.second; ++it)
        sum += it->second;
    return sum;
}

// Query 2.
int ArchivioMusicale::metodo2()
{
    std::vector<int> values;
    // On an empty list this adds nothing, and control drops to the final -1.
    std::transform(content.begin(), content.end(), std::back_inserter(values),
                   [](const Album& album) { return album.getPrezzo(); });
    if (!values.empty())
    {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
    return -1;
}

// Queries 3 and 4: depth-first, recursive, over the links kept in a multimap.
static void visit(const std::multimap<std::string, std::string>& links, const std::string& title,
                  std::map<std::string, bool>& visited)
{
    auto range = links.equal_range(title);
    for (auto it = range.first; it != range.second; ++it)
    {
        // Indexing creates a false entry for a title not met before. The reference stays valid
        // through the recursion, as map insertions do not move existing elements.
        bool& mark = visited[it->second];
        if (!mark)
        {
            // Set before the recursion; otherwise two titles linking to each other would recurse
            // without end.
            mark = true;
            visit(links, it->second, visited);
        }
    }
}

static std::multimap<std::string, std::string> linksOf(const std::list<Album>& albums)
{
    std::multimap<std::string, std::string> links;
    for (const Album& album : albums)
        links.insert(std::make_pair(album.getTitolo(), album.getCollegamentoA()));
    return links;
}

static int reachableCount(const std::multimap<std::string, std::string>& links, const std::string& start)
{
    std::map<std::string, bool> visited;
    visit(links, start, visited);
    // Each entry made by visit ends up true, so the size is the number of titles reached. The
    // start gets one only if a link points to it: A->B gives 1, while A->B with B->A gives 2.
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    const std::multimap<std::string, std::string> links = linksOf(content);
    int largest = -1;
    // The links stay fixed while each start gets its own visited map, so one walk does not affect
    // the next.
    for (const Album& album : content)
        largest = std::max(largest, reachableCount(links, album.getTitolo()));
    return largest;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    return reachableCount(linksOf(content), content.front().getTitolo());
}
