/*
 * Answers four queries over the album list, working on a vector copy and giving -1 when the list
 * is empty. The first totals the prices of the author with most albums, the second picks the
 * middle price. The last two share one walk that follows links from title to title by exact string
 * match: one tries the title of every album as origin and keeps the largest count, the other
 * starts from the first album only.
 */
#include "ArchivioMusicale.h"
#include <cassert>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

// vector copy of the list
static std::vector<Album> asVector(const std::list<Album>& src)
{
    std::vector<Album> out(src.begin(), src.end());
    assert(out.size() == src.size());
    return out;
}

// number of albums by who, and their total price
static void authorTotals(const std::vector<Album>& v, const std::string& who, int& albums, int& money)
{
    albums = 0;
    money = 0;
    for (std::size_t k = 0; k < v.size(); ++k)
        if (v.at(k).getAutore() == who)
        {
            ++albums;
            money += v.at(k).getPrezzo();
        }
    assert(albums >= 0);
}

// prices, sorted by selection
static std::vector<int> sortedPrices(const std::vector<Album>& v)
{
    std::vector<int> p;
    p.reserve(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) p.push_back(v.at(k).getPrezzo());
    for (std::size_t k = 0; k < p.size(); ++k)
    {
        // Everything before k is already in final order, so the search for the smallest price
        // starts at k.
        std::size_t low = k;
        for (std::size_t j = k + 1; j < p.size(); ++j)
            if (p.at(j) < p.at(low)) low = j;
        if (low != k)
        {
            const int tmp = p.at(k);
            p.at(k) = p.at(low);
            p.at(low) = tmp;
        }
    }
    return p;
}

// distinct titles reached from origin
static int reachCount(const std::vector<Album>& v, const std::string& origin)
{
    std::set<std::string> got;
    std::vector<std::string> todo;
    todo.push_back(origin);
    while (!todo.empty())
    {
        const std::string t = todo.back();
        todo.pop_back();
        for (std::size_t k = 0; k < v.size(); ++k)
        {
            if (v.at(k).getTitolo() != t) continue;
            const std::string dst = v.at(k).getCollegamentoA();
            if (got.find(dst) == got.end())
            {
                got.insert(dst);
                todo.push_back(dst);
            }
        }
    }
    // Titles in got are links of albums in v, so there cannot be more of them than albums.
    assert(got.size() <= v.size());
    return static_cast<int>(got.size());
}

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    const std::vector<Album> v = asVector(content);
    std::string top = v.at(0).getAutore();
    int topAlbums = 0, topMoney = 0;
    authorTotals(v, top, topAlbums, topMoney);
    for (std::size_t k = 1; k < v.size(); ++k)
    {
        const std::string who = v.at(k).getAutore();
        int albums = 0, money = 0;
        authorTotals(v, who, albums, money);
        // Strict comparison keeps the earlier author on a tie, and makes a repeated author
        // harmless.
        if (albums > topAlbums)
        {
            top = who;
            topAlbums = albums;
            topMoney = money;
        }
    }
    assert(topAlbums >= 1);
    return topMoney;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    const std::vector<int> p = sortedPrices(asVector(content));
    // For an even count this is the upper middle: 3, 5, 8, 9 gives index 2, so 8.
    return p.at(p.size() / 2);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    const std::vector<Album> v = asVector(content);
    int most = -1;
    for (std::size_t k = 0; k < v.size(); ++k)
    {
        const int r = reachCount(v, v.at(k).getTitolo());
        if (r > most) most = r;
    }
    assert(most >= 1);
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    const std::vector<Album> v = asVector(content);
    return reachCount(v, v.at(0).getTitolo());
}
