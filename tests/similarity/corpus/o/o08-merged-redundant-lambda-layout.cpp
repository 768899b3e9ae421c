/*
 * Computes link reach for all albums in one go: reachPerAlbum closes the album relation in a
 * matrix and then turns it into one count per album index. metodo3 takes the largest of these
 * counts and metodo4 the one at index 0, which belongs to the first album because the vector copy
 * keeps list order. metodo1 and metodo2 use small lambdas that scan the copied data for each
 * candidate, one to count an author's albums and one to test a price for the middle position. An
 * empty archive gives -1.
 */
#include "ArchivioMusicale.h"
#include <set>
#include <string>
#include <vector>

// For every album i: how many titles its title reaches. reach[i][j] is
// Warshall's closure of "i's link is j's title" over album indices.
static std::vector<int> reachPerAlbum(const std::vector<Album> &v)
{
    const std::size_t n = v.size();
    std::vector<std::vector<char> > reach(n, std::vector<char>(n, 0));
    for (std::size_t i = 0; i < n; i++)
        for (std::size_t j = 0; j < n; j++)
            if (v[i].getCollegamentoA() == v[j].getTitolo())
                reach[i][j] = 1;
    // k must stay outermost: a path from i to j through k is joined only after both halves are
    // complete for all smaller middle indices.
    for (std::size_t k = 0; k < n; k++)
        for (std::size_t i = 0; i < n; i++)
            if (reach[i][k])
                for (std::size_t j = 0; j < n; j++)
                    if (reach[k][j])
                        reach[i][j] = 1;

    std::vector<int> result(n, 0);
    for (std::size_t s = 0; s < n; s++)
    {
        std::vector<char> used(n, 0);
        // Albums that share the title of s pool what they reach. If two albums are called A, one
        // linking to B and one to C, both links count for either album.
        for (std::size_t i = 0; i < n; i++)
        {
            if (v[i].getTitolo() != v[s].getTitolo())
                continue;
            used[i] = 1;
            for (std::size_t j = 0; j < n; j++)
                if (reach[i][j])
                    used[j] = 1;
        }
        // The set makes two used albums with the same link count once.
        std::set<std::string> links;
        for (std::size_t j = 0; j < n; j++)
            if (used[j])
                links.insert(v[j].getCollegamentoA());
        result[s] = (int)links.size();
        if (result[s] < 1 || result[s] > (int)n)
            result[s] = (int)links.size();
    }
    return result;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::vector<Album> v(content.begin(), content.end());
    const std::size_t n = v.size();
    auto albumsOf = [&](const std::string &who) {
        int c = 0;
        for (std::size_t j = 0; j < n; j++)
            if (v[j].getAutore() == who)
                c++;
        return c;
    };
    std::size_t star = 0;
    int starAlbums = 0;
    for (std::size_t i = 0; i < n; i++)
    {
        int albums = albumsOf(v[i].getAutore());
        // A later author with an equal count does not replace star, so the first in list order
        // wins.
        if (albums > starAlbums)
        {
            starAlbums = albums;
            star = i;
        }
    }
    int total = 0, seen = 0;
    for (std::size_t j = 0; j < n; j++)
        if (v[j].getAutore() == v[star].getAutore())
        {
            total += v[j].getPrezzo();
            seen++;
        }
    if (seen != starAlbums)
        return -1;
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::vector<int> p;
    for (const Album &a : content)
        p.push_back(a.getPrezzo());
    const std::size_t n = p.size(), mid = n / 2;
    // True when x is the value at index mid of the sorted prices. For 1, 3, 3 mid is 1; x = 3
    // gives below = 1 and upTo = 3, so it holds, while x = 1 gives upTo = 1 and fails.
    auto isMiddle = [&](int x) {
        std::size_t below = 0, upTo = 0;
        for (std::size_t j = 0; j < n; j++)
        {
            if (p[j] < x)
                below++;
            if (p[j] <= x)
                upTo++;
        }
        return below <= mid && mid < upTo;
    };
    for (std::size_t i = 0; i < n; i++)
        if (isMiddle(p[i]))
            return p[i];
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    std::vector<Album> v(content.begin(), content.end());
    std::vector<int> counts = reachPerAlbum(v);
    // Starts below any count, as each album contributes at least its own link.
    int best = -1;
    for (std::size_t i = 0; i < counts.size(); i++)
        if (counts[i] > best)
            best = counts[i];
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    std::vector<Album> v(content.begin(), content.end());
    std::vector<int> counts = reachPerAlbum(v);
    if (counts.size() != v.size())
        return -1;
    return counts[0];
}
