/*
 * Works out author totals, a middle price and link reach from content, returning -1 when it is
 * empty. Reachability goes through a recursive walk over a growing line of titles, with a set that
 * keeps each found title from being added twice. The author total works on a copy of the list that
 * shrinks by one author per round, so content itself stays whole.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace std;

/* expands line[pos] and then, recursively, the rest of the line;
   the line only ever grows, pos moves along it */
static void stepFrom(const vector<Album>& discs, vector<string>& line, size_t pos, set<string>& got)
{
    // The walk ends when pos catches up with the line, meaning the last titles brought nothing
    // new. Each entry costs one level of recursion.
    if (pos >= line.size())
        return;
    // A copy, because push_back below may move the vector's storage and leave a reference
    // dangling.
    string here = line[pos];
    for (size_t k = 0; k < discs.size(); k++)
    {
        if (discs[k].getTitolo() == here)
        {
            string to = discs[k].getCollegamentoA();
            if (got.count(to) == 0)
            {
                got.insert(to);
                line.push_back(to);
            }
        }
    }
    stepFrom(discs, line, pos + 1, got);
}

static int spread(const vector<Album>& discs, const string& origin)
{
    vector<string> line;
    set<string> got;
    // origin goes into line but not into got, so it is counted only if a link leads back to it.
    line.push_back(origin);
    stepFrom(discs, line, 0, got);
    return got.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    /* group by the author of the first remaining disc, then throw the group away */
    vector<Album> left(content.begin(), content.end());
    int maxN = 0;
    int maxTotal = 0;
    // Each round removes at least the front disc, so the loop ends.
    while (!left.empty())
    {
        // Held as a separate string because remove_if shifts the discs while the lambda is still
        // comparing against it.
        string who = left.front().getAutore();
        int n = 0;
        int tot = 0;
        for (size_t k = 0; k < left.size(); k++)
        {
            if (left[k].getAutore() == who)
            {
                n++;
                tot += left[k].getPrezzo();
            }
        }
        // Authors come up in order of first appearance, so the strict test favours the earliest on
        // a tie.
        if (n > maxN)
        {
            maxN = n;
            maxTotal = tot;
        }
        left.erase(remove_if(left.begin(), left.end(),
                             [&who](const Album& d) { return d.getAutore() == who; }),
                   left.end());
    }
    return maxTotal;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    vector<int> cost;
    for (list<Album>::iterator d = content.begin(); d != content.end(); d++)
        cost.push_back(d->getPrezzo());
    /* bubble sort */
    bool again = true;
    size_t lim = cost.size();
    while (again)
    {
        again = false;
        // After a pass the largest price among the first lim is in its final place, so the next
        // pass can be one shorter. 3, 1, 2 becomes 1, 2, 3 in the first pass, and the second swaps
        // nothing and stops.
        for (size_t k = 1; k < lim; k++)
        {
            if (cost[k - 1] > cost[k])
            {
                swap(cost[k - 1], cost[k]);
                again = true;
            }
        }
        lim--;
    }
    return cost[cost.size() / 2];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    vector<Album> discs(content.begin(), content.end());
    int top = -1;
    for (size_t k = 0; k < discs.size(); k++)
    {
        // At least 1, since a disc's own link is always reached.
        int r = spread(discs, discs[k].getTitolo());
        if (r > top)
            top = r;
    }
    return top;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    vector<Album> discs(content.begin(), content.end());
    return spread(discs, discs[0].getTitolo());
}
