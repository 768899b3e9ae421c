#include "ArchivioMusicale.h"

#include <algorithm>
#include <vector>

// All four queries copy the list into a vector first so that albums can be
// reached by position.

int ArchivioMusicale::metodo1()
{
    std::vector<Album> albums(content.begin(), content.end());
    if (albums.empty())
        return -1;

    std::size_t leader = 0;
    int leaderCount = -1;
    for (std::size_t i = 0; i < albums.size(); i++)
    {
        int count = 0;
        for (std::size_t j = 0; j < albums.size(); j++)
            if (albums[j].getAutore() == albums[i].getAutore())
                count++;
        if (count > leaderCount)
        {
            leaderCount = count;
            leader = i;
        }
    }

    int total = 0;
    for (std::size_t j = 0; j < albums.size(); j++)
        if (albums[j].getAutore() == albums[leader].getAutore())
            total += albums[j].getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2()
{
    std::vector<Album> albums(content.begin(), content.end());
    if (albums.empty())
        return -1;

    std::vector<int> prices(albums.size());
    for (std::size_t i = 0; i < albums.size(); i++)
        prices[i] = albums[i].getPrezzo();
    std::sort(prices.begin(), prices.end());
    return prices[prices.size() / 2];
}

// Marks the albums whose title is reached from albums[start]'s title. The
// reached titles are then exactly the links of the marked albums.
static int reachedFrom(const std::vector<Album>& albums, std::size_t start)
{
    std::size_t n = albums.size();
    std::vector<bool> marked(n, false);
    std::vector<std::size_t> work;
    for (std::size_t i = 0; i < n; i++)
        if (albums[i].getTitolo() == albums[start].getTitolo())
        {
            marked[i] = true;
            work.push_back(i);
        }

    for (std::size_t w = 0; w < work.size(); w++)
    {
        std::string target = albums[work[w]].getCollegamentoA();
        for (std::size_t k = 0; k < n; k++)
            if (!marked[k] && albums[k].getTitolo() == target)
            {
                marked[k] = true;
                work.push_back(k);
            }
    }

    // count each link once: only where no earlier marked album has it
    int distinct = 0;
    for (std::size_t i = 0; i < n; i++)
    {
        if (!marked[i])
            continue;
        bool seenBefore = false;
        for (std::size_t j = 0; j < i; j++)
            if (marked[j] && albums[j].getCollegamentoA() == albums[i].getCollegamentoA())
                seenBefore = true;
        if (!seenBefore)
            distinct++;
    }
    return distinct;
}

int ArchivioMusicale::metodo3()
{
    std::vector<Album> albums(content.begin(), content.end());
    if (albums.empty())
        return -1;

    int best = -1;
    for (std::size_t i = 0; i < albums.size(); i++)
    {
        // an album with the title of an earlier one gives the same walk
        bool repeated = false;
        for (std::size_t j = 0; j < i && !repeated; j++)
            repeated = albums[j].getTitolo() == albums[i].getTitolo();
        if (!repeated)
            best = std::max(best, reachedFrom(albums, i));
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    std::vector<Album> albums(content.begin(), content.end());
    if (albums.empty())
        return -1;
    return reachedFrom(albums, 0);
}
