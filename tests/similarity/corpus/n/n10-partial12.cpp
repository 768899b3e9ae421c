/*
 * Computes the same kind of archive figures in two styles: the price queries work on vector
 * copies, while the link queries work on plain arrays of titles and links. For the latter,
 * copyFields fills two parallel arrays and reachFromTitle sweeps them in rounds until nothing new
 * turns up. metodo3 and metodo4 own those arrays and free them after the last walk. An empty
 * `content` gives -1 before anything is allocated.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

int ArchivioMusicale::metodo2()
{
    std::vector<Album> all(content.begin(), content.end());
    const int len = all.size();
    if (len == 0)
        return -1;
    std::vector<int> costs;
    for (std::vector<Album>::iterator r = all.begin(); r != all.end(); ++r)
        costs.push_back(r->getPrezzo());
    int a, b, low, swap;
    // After step a, positions 0 to a hold the smallest prices in order, so the sort can stop once
    // len / 2 is settled.
    for (a = 0; a <= len / 2; a++)
    {
        low = a;
        for (b = a + 1; b < len; b++)
            if (!(costs[b] >= costs[low]))
                low = b;
        swap = costs[a];
        costs[a] = costs[low];
        costs[low] = swap;
    }
    return costs[len / 2];
}

int ArchivioMusicale::metodo1()
{
    std::vector<Album> all(content.begin(), content.end());
    const int len = all.size();
    if (len == 0)
        return -1;
    int most = -1, where = 0, a, b, hits;
    for (a = 0; a < len; a++)
    {
        b = 0;
        // Stops at the first album by the same author; b reaches a only when there is none before
        // it.
        while (b < a && all[b].getAutore() != all[a].getAutore())
            b++;
        if (b < a)
            continue; // this author started earlier
        for (hits = 0, b = a; b < len; b++)
            if (all[b].getAutore() == all[a].getAutore())
                hits++;
        // Strictly greater, so among authors with equal counts the one listed first stays.
        if (hits > most)
        {
            most = hits;
            where = a;
        }
    }
    // hits is reused here as the price total.
    for (hits = 0, a = where; a < len; a++)
        if (all[a].getAutore() == all[where].getAutore())
            hits += all[a].getPrezzo();
    return hits;
}

/* queries 3 and 4: rounds over album numbers kept in plain arrays */

static int reachFromTitle(const std::string* title, const std::string* link, int n, const std::string& start)
{
    bool* expanded = new bool[n]; // album already used to step forward
    // n slots are enough: each album is expanded at most once and adds at most one link.
    std::string* reached = new std::string[n];
    int nReached = 0;
    for (int i = 0; i < n; i++)
        expanded[i] = false;

    bool progress = true;
    // Repeats because an album may be passed over before its title is reached. With B to C listed
    // before A to B and start A, round one reaches B, round two reaches C, and round three changes
    // nothing and ends the loop.
    while (progress)
    {
        progress = false;
        for (int i = 0; i < n; i++)
        {
            if (expanded[i])
                continue;
            // The start is compared separately because it is not in `reached`, so it is not
            // counted unless a link points to it.
            bool from = title[i] == start;
            for (const std::string* r = reached; !from && r != reached + nReached; ++r)
                from = *r == title[i];
            if (!from)
                continue;
            // Marked even if its link turns out to be known, otherwise the same album would set
            // progress in every round and the loop would not end.
            expanded[i] = true;
            progress = true;
            bool known = false;
            for (const std::string* r = reached; !known && r != reached + nReached; ++r)
                known = *r == link[i];
            if (!known)
                reached[nReached++] = link[i];
        }
    }
    delete[] expanded;
    delete[] reached;
    return nReached;
}

// Both arrays must have room for albums.size() entries; index i describes the same album in each.
static void copyFields(std::list<Album>& albums, std::string* title, std::string* link)
{
    int i = 0;
    for (const Album& a : albums)
    {
        title[i] = a.getTitolo();
        link[i] = a.getCollegamentoA();
        ++i;
    }
}

int ArchivioMusicale::metodo3()
{
    const int n = (int)content.size();
    if (n == 0)
        return -1;
    std::string* title = new std::string[n];
    std::string* link = new std::string[n];
    copyFields(content, title, link);
    int best = -1;
    for (int i = 0; i < n; i++)
    {
        int c = reachFromTitle(title, link, n, title[i]);
        if (c > best)
            best = c;
    }
    delete[] title;
    delete[] link;
    return best;
}

int ArchivioMusicale::metodo4()
{
    const int n = (int)content.size();
    if (n == 0)
        return -1;
    std::string* title = new std::string[n];
    std::string* link = new std::string[n];
    copyFields(content, title, link);
    // Index 0 exists because the empty case has returned already, and copyFields keeps list order,
    // so this is the first album.
    int c = reachFromTitle(title, link, n, title[0]);
    delete[] title;
    delete[] link;
    return c;
}
