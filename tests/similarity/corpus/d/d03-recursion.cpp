/*
 * Answers the four queries with hash containers, a library sort and a recursive visit. metodo1
 * counts albums per author and then sums the prices of the leader, and metodo2 sorts copies of the
 * albums by price. metodo3 and metodo4 go through dfs_count, which gives dfs_visit an empty set
 * and returns how many titles it gathered. Each query returns -1 on an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using std::string;

int ArchivioMusicale::metodo1()
{
    if (content.empty())
    {
        return -1;
    }

    std::unordered_map<string, int> albums_of;
    for (const auto& album : content)
    {
        albums_of[album.getAutore()]++;
    }

    // walk the list in order so that a tie keeps the earliest author
    string leader;
    int leader_count = 0;
    for (const auto& album : content)
    {
        const int c = albums_of[album.getAutore()];
        if (c > leader_count)
        {
            leader_count = c;
            leader = album.getAutore();
        }
    }

    int sum = 0;
    for (const auto& album : content)
    {
        if (album.getAutore() == leader)
        {
            sum += album.getPrezzo();
        }
    }
    return sum;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
    {
        return -1;
    }

    // Sorting a copy leaves content in its own order, which metodo4 needs to find the first album.
    std::vector<Album> sorted_albums(content.begin(), content.end());
    // The order among equal prices is unspecified, but only the price is read, so the result is
    // the same.
    std::sort(sorted_albums.begin(), sorted_albums.end(),
              [](const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); });
    return sorted_albums[sorted_albums.size() / 2].getPrezzo();
}

static void dfs_visit(const std::list<Album>& albums, const string& current,
                      std::unordered_set<string>& visited)
{
    // neighbours: the links of every album titled like current
    for (const auto& album : albums)
    {
        if (album.getTitolo() != current)
        {
            continue;
        }
        const string next = album.getCollegamentoA();
        if (visited.find(next) == visited.end())
        {
            // Has to come before the recursive call: with A to B and B to A, a later insertion
            // would let the two titles call each other without end.
            visited.insert(next);
            dfs_visit(albums, next, visited);
        }
    }
}

static int dfs_count(const std::list<Album>& albums, const string& start)
{
    // Starts without the start title, so that title is counted only when a link leads to it.
    std::unordered_set<string> visited;
    dfs_visit(albums, start, visited);
    return static_cast<int>(visited.size());
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
    {
        return -1;
    }

    int largest = -1;
    for (const auto& album : content)
    {
        largest = std::max(largest, dfs_count(content, album.getTitolo()));
    }
    return largest;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
    {
        return -1;
    }
    return dfs_count(content, content.begin()->getTitolo());
}
