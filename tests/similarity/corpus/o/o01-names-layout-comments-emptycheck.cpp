/*
 * Computes the total price of the author with the most albums, the middle price, and
 * link-reachability counts over titles. Parallel vectors hold the album fields, so position a in
 * one belongs to position a in the other, and both must be filled in the same loop. The two
 * reachability queries share one helper and differ in the starting titles they hand it. An empty
 * list takes the else branch and returns -1, which also keeps the do/while loops from reading
 * element 0 of an empty vector.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

/* Helper: how many different titles can be reached from 'source'.
   Repeats full passes over the albums until a pass adds nothing. */
static int linkedFrom(const std::vector<std::string> &names,
                      const std::vector<std::string> &targets,
                      const std::string &source)
{
    int size = names.size();
    // Marks albums whose link has been followed. Since an album is handled once, the number of
    // passes is bounded even when links form a cycle.
    std::vector<bool> handled(size, false);
    std::vector<std::string> found;
    bool again;
    do
    {
        again = false;
        int a = 0;
        do
        {
            if (!handled[a])
            {
                // An album takes part when its title is the source or has already been found as a
                // link. Titles found earlier in the same pass count too, so A->B, B->C from A is
                // finished in one pass, plus one more that finds nothing new.
                bool on = (names[a] == source);
                int q = 0;
                while (!on && q < (int)found.size())
                {
                    if (found[q] == names[a])
                        on = true;
                    q++;
                }
                if (on)
                {
                    handled[a] = true;
                    // Set even when the link was already known, which costs at most an extra pass.
                    again = true;
                    // Two albums may link to the same title; found keeps it once, so its size is
                    // the number of distinct titles. The source gets in when something links to
                    // it.
                    bool have = false;
                    for (int r = 0; r < (int)found.size(); r++)
                        if (found[r] == targets[a])
                            have = true;
                    if (!have)
                        found.push_back(targets[a]);
                }
            }
            a++;
        } while (a < size);
    } while (again);
    return found.size();
}

int ArchivioMusicale::metodo1()
{
    if (!content.empty())
    {
        std::vector<std::string> who;
        std::vector<int> cost;
        for (std::list<Album>::iterator q = content.begin(); q != content.end(); q++)
        {
            who.push_back(q->getAutore());
            cost.push_back(q->getPrezzo());
        }
        int size = who.size();
        int maxCount = 0;
        int maxPos = 0;
        int a = 0;
        do
        {
            int howmany = 0;
            int b = 0;
            do
            {
                if (who[b] == who[a])
                    howmany++;
                b++;
            } while (b < size);
            // Strictly greater, so the first author to reach the highest count stays. For X, Y, Y,
            // X both have 2 and maxPos remains 0.
            if (howmany > maxCount)
            {
                maxCount = howmany;
                maxPos = a;
            }
            a++;
        } while (a < size);
        int sum = 0;
        a = 0;
        do
        {
            if (who[a] == who[maxPos])
                sum += cost[a];
            a++;
        } while (a < size);
        return sum;
    }
    else
        return -1;
}

int ArchivioMusicale::metodo2()
{
    if (!content.empty())
    {
        std::vector<int> v;
        for (std::list<Album>::iterator q = content.begin(); q != content.end(); q++)
            v.push_back(q->getPrezzo());
        int size = v.size();
        // sort the copy, then read the middle
        for (int a = 1; a < size; a++)
        {
            int cur = v[a];
            int b = a - 1;
            // Shifts larger values right to open a gap for cur; b ends at -1 when cur is the
            // smallest so far, and the write then goes to index 0.
            while (b >= 0 && v[b] > cur)
            {
                v[b + 1] = v[b];
                b--;
            }
            v[b + 1] = cur;
        }
        // With 5, 7, 9, 12 the index is 2 and the result 9: an even count takes the upper middle
        // and no average is formed.
        return v[size / 2];
    }
    else
        return -1;
}

int ArchivioMusicale::metodo3()
{
    if (!content.empty())
    {
        std::vector<std::string> names, targets;
        for (std::list<Album>::iterator q = content.begin(); q != content.end(); q++)
        {
            names.push_back(q->getTitolo());
            targets.push_back(q->getCollegamentoA());
        }
        int top = 0;
        int a = 0;
        do
        {
            // The walk begins afresh for this title, as the helper keeps no state between calls.
            int k = linkedFrom(names, targets, names[a]);
            if (k > top)
                top = k;
            a++;
        } while (a < (int)names.size());
        return top;
    }
    else
        return -1;
}

int ArchivioMusicale::metodo4()
{
    if (!content.empty())
    {
        std::vector<std::string> names, targets;
        for (std::list<Album>::iterator q = content.begin(); q != content.end(); q++)
        {
            names.push_back(q->getTitolo());
            targets.push_back(q->getCollegamentoA());
        }
        // The list is not empty here, so names[0] exists and is the title of its first album.
        return linkedFrom(names, targets, names[0]);
    }
    else
        return -1;
}
