/*
 * Answers the queries with hand-written loops over copies of the archive. `reachable` does a
 * stack-based walk that rescans all albums for each title taken, and serves both metodo3 and
 * metodo4. metodo1 counts, picks an author, gathers that author's albums at the front and sums
 * them; these steps depend on their order, because gathering breaks the match between `howMany`
 * and `all`. Empty archives return -1 early, which lets later code read element 0 freely.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

using namespace std;

// titles reachable from `from`: the stack holds what still has to be expanded
static int reachable(const vector<Album>& all, const string& from)
{
    vector<string> found;
    vector<string> stack;
    stack.push_back(from);
    while (!stack.empty())
    {
        // Copied before pop_back destroys the element.
        string cur = stack.back();
        stack.pop_back();
        for (size_t i = 0; i < all.size(); i++)
        {
            if (all[i].getTitolo() != cur)
                continue;
            bool already = false;
            for (size_t k = 0; k < found.size(); k++)
                if (found[k] == all[i].getCollegamentoA())
                    already = true;
            // Only new links are stacked, so cycles end. `from` is not placed in found and counts
            // only if a link names it.
            if (!already)
            {
                found.push_back(all[i].getCollegamentoA());
                stack.push_back(found.back());
            }
        }
    }
    return (int)found.size();
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    vector<Album> all(content.begin(), content.end());

    // how many albums each album's author has
    vector<int> howMany(all.size());
    for (size_t i = 0; i < all.size(); i++)
    {
        int c = 0;
        for (size_t j = 0; j < all.size(); j++)
            if (all[j].getAutore() == all[i].getAutore())
                c++;
        howMany[i] = c;
    }

    // first position holding the largest count
    size_t pos = 0;
    // Position 0 is the starting candidate. Later ones must be strictly larger, so a tie goes to
    // the author listed first.
    for (size_t i = 1; i < howMany.size(); i++)
        if (howMany[i] > howMany[pos])
            pos = i;
    // A copy of the name, because the swaps below move the albums around.
    string artist = all[pos].getAutore();

    // that author's albums to the front, then add their prices
    size_t front = 0;
    for (size_t i = 0; i < all.size(); i++)
        if (all[i].getAutore() == artist)
        {
            // front never passes i, and what lies between them belongs to other authors. For X, Y,
            // X the last step swaps positions 2 and 1, giving X, X, Y with front at 2.
            swap(all[i], all[front]);
            front++;
        }
    int total = 0;
    for (size_t i = 0; i < front; i++)
        total = total + all[i].getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    vector<int> costs;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        costs.push_back(it->getPrezzo());

    // put the right value at position n/2: smallest-first selection up to there
    size_t half = costs.size() / 2;
    for (size_t i = 0; i <= half; i++)
    {
        // Positions before i already hold the smallest prices in order.
        size_t m = i;
        for (size_t j = i + 1; j < costs.size(); j++)
            if (costs[j] < costs[m])
                m = j;
        swap(costs[i], costs[m]);
    }
    // Six prices give half = 3, the fourth smallest, so the upper middle value.
    return costs[half];
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    vector<Album> all(content.begin(), content.end());
    // One entry per album, so albums sharing a title are walked again with the same result.
    vector<int> sizes(all.size());
    for (size_t i = 0; i < all.size(); i++)
        sizes[i] = reachable(all, all[i].getTitolo());

    int largest = sizes[0];
    for (size_t i = 1; i < sizes.size(); i++)
        if (sizes[i] > largest)
            largest = sizes[i];
    return largest;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    vector<Album> all(content.begin(), content.end());
    return reachable(all, all.front().getTitolo());
}
