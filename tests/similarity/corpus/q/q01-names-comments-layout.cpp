/*
 * Computes price and link statistics straight from the album list: the total price for the most
 * frequent artist, the median price, and the reach of links from the best title or from the first.
 * Two pairs of steps carry it: countByArtist feeds the choice in metodo1, and reachable, which
 * relies on contains to avoid repeats, does the work of metodo3 and metodo4. An empty list gives
 * -1 throughout.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

/* how many albums does this artist have */
static int countByArtist(std::list<Album> &albums, const std::string &artist)
{
    int total = 0;
    std::list<Album>::iterator cur = albums.begin();
    while (cur != albums.end())
    {
        if (cur->getAutore() == artist)
            total = total + 1;
        cur++;
    }
    return total;
}

static bool contains(const std::vector<std::string> &list, const std::string &what)
{
    int idx = 0;
    while (idx < (int)list.size())
    {
        if (list[idx] == what)
            return true;
        idx = idx + 1;
    }
    return false;
}

/* number of titles you can get to from origin */
static int reachable(std::list<Album> &albums, const std::string &origin)
{
    std::vector<std::string> toVisit;
    std::vector<std::string> visited;
    toVisit.push_back(origin);
    while (toVisit.size() > 0)
    {
        // Taking from the back makes this a depth-first walk; the order does not change the final
        // count.
        std::string now = toVisit[toVisit.size() - 1];
        toVisit.pop_back();
        std::list<Album>::iterator cur = albums.begin();
        while (cur != albums.end())
        {
            if (cur->getTitolo() == now)
            {
                std::string target = cur->getCollegamentoA();
                // A target is recorded even if no album has that title; it then adds 1 to the
                // count and leads nowhere further. The origin is counted only when some link
                // points back to it.
                if (!contains(visited, target))
                {
                    visited.push_back(target);
                    toVisit.push_back(target);
                }
            }
            cur++;
        }
    }
    return (int)visited.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.size() == 0)
        return -1;
    std::string bestArtist = "";
    int bestCount = -1;
    std::list<Album>::iterator cur = content.begin();
    while (cur != content.end())
    {
        int c = countByArtist(content, cur->getAutore());
        // Strictly greater, so with two artists at 3 albums each the one earlier in the list
        // stays.
        if (c > bestCount)
        {
            bestCount = c;
            bestArtist = cur->getAutore();
        }
        cur++;
    }
    // A second pass is needed because the winner is known only after every artist has been
    // counted.
    int total = 0;
    cur = content.begin();
    while (cur != content.end())
    {
        if (cur->getAutore() == bestArtist)
            total = total + cur->getPrezzo();
        cur++;
    }
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.size() == 0)
        return -1;
    /* prices go into a vector so the list is not touched */
    std::vector<int> values;
    std::list<Album>::iterator cur = content.begin();
    while (cur != content.end())
    {
        values.push_back(cur->getPrezzo());
        cur++;
    }
    int n = (int)values.size();
    /* shell sort, gap halves each round */
    int gap = n / 2;
    while (gap > 0)
    {
        int i = gap;
        while (i < n)
        {
            int hold = values[i];
            int j = i;
            // Larger values a gap apart move up until hold fits; j >= gap keeps the index from
            // going below zero.
            while (j >= gap && values[j - gap] > hold)
            {
                values[j] = values[j - gap];
                j = j - gap;
            }
            values[j] = hold;
            i = i + 1;
        }
        gap = gap / 2;
    }
    // With 5 prices this is index 2, the exact middle; with 4 it is also index 2, the higher of
    // the two middle ones.
    return values[n / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;
    int max = -1;
    std::list<Album>::iterator cur = content.begin();
    while (cur != content.end())
    {
        int r = reachable(content, cur->getTitolo());
        if (r > max)
            max = r;
        cur++;
    }
    return max;
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    return reachable(content, content.front().getTitolo());
}
