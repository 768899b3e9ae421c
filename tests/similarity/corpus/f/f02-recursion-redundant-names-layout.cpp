/*
 * Runs four queries over the album list using index arrays, with asserts stating what the loops
 * guarantee. metodo1 totals the prices of the most frequent author and metodo2 picks the middle of
 * the sorted prices. metodo3 and metodo4 pass through copyOut and reachable, which sets up the
 * bookkeeping for the recursive explore. All four return -1 on an empty list.
 */
#include "ArchivioMusicale.h"
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <string>

static int compareInts(const void *l, const void *r)
{
    int lv = *(const int *)l;
    int rv = *(const int *)r;
    return (lv > rv) - (lv < rv);
}

int ArchivioMusicale::metodo1()
{
    int size = (int)content.size();
    if (size == 0)
        return -1;
    std::string *authors = new std::string[size];
    int *prices = new int[size];
    int idx = 0;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i, ++idx)
    {
        authors[idx] = i->getAutore();
        prices[idx] = i->getPrezzo();
    }
    assert(idx == size);
    int leaderIdx = -1, leaderN = 0;
    for (int i = 0; i < size; i++)
    {
        int c = 0;
        // Quadratic count: each author is compared with all entries, itself included, so c is at
        // least 1 and leaderIdx is set in the first round.
        for (int j = 0; j < size; j++)
            if (strcmp(authors[i].c_str(), authors[j].c_str()) == 0 && authors[i].size() == authors[j].size())
                c++;
        if (c > leaderN)
        {
            leaderN = c;
            leaderIdx = i;
        }
    }
    assert(leaderIdx >= 0 && leaderIdx < size);
    int total = 0;
    for (int i = 0; i < size; i++)
        if (authors[i] == authors[leaderIdx])
            total += prices[i];
    delete[] authors;
    delete[] prices;
    return total;
}

int ArchivioMusicale::metodo2()
{
    int size = (int)content.size();
    if (size == 0)
        return -1;
    int *v = new int[size];
    int idx = 0;
    for (std::list<Album>::iterator i = content.begin(); i != content.end(); ++i)
        v[idx++] = i->getPrezzo();
    qsort(v, size, sizeof(int), compareInts);
    // For 5 prices this is index 2, the true median; for 4 it is index 2 as well, the higher of
    // the two middle values.
    int middle = size / 2;
    if (middle < 0 || middle >= size)
        middle = 0;
    int result = v[middle];
    delete[] v;
    return result;
}

/* depth first on the index arrays, marking reached titles in "seen" */
static void explore(std::string *titles, std::string *targets, int size, const char *from, const char **seen,
                    int *nseen)
{
    // The whole array is scanned because several albums may share a title, each adding its own
    // link.
    for (int i = 0; i < size; i++)
    {
        if (strcmp(titles[i].c_str(), from) != 0)
            continue;
        const char *t = targets[i].c_str();
        int known = 0;
        for (int s = 0; s < *nseen; s++)
            if (strcmp(seen[s], t) == 0)
            {
                known = 1;
                break;
            }
        if (!known)
        {
            assert(*nseen < size + 1);
            // Recording t before the recursive call is what stops a cycle from recursing forever.
            // The count is shared through nseen, so deeper calls see the titles found by outer
            // ones.
            seen[(*nseen)++] = t;
            explore(titles, targets, size, t, seen, nseen);
        }
    }
}

static int reachable(std::string *titles, std::string *targets, int size, const char *from)
{
    // Stores pointers into targets, not copies; only the pointer array is freed here, and the
    // strings stay with the caller.
    const char **seen = new const char *[size + 1];
    int nseen = 0;
    explore(titles, targets, size, from, seen, &nseen);
    delete[] seen;
    return nseen;
}

static void copyOut(std::list<Album> &albums, std::string *titles, std::string *targets)
{
    int idx = 0;
    for (std::list<Album>::iterator i = albums.begin(); i != albums.end(); ++i, ++idx)
    {
        titles[idx] = i->getTitolo();
        targets[idx] = i->getCollegamentoA();
    }
}

int ArchivioMusicale::metodo3()
{
    int size = (int)content.size();
    if (size == 0)
        return -1;
    std::string *titles = new std::string[size];
    std::string *targets = new std::string[size];
    copyOut(content, titles, targets);
    int best = -1;
    for (int i = 0; i < size; i++)
    {
        // The starting title is not counted by itself. With A->B and B->C, A gives 2 and B gives
        // 1.
        int r = reachable(titles, targets, size, titles[i].c_str());
        if (r > best)
            best = r;
    }
    delete[] titles;
    delete[] targets;
    return best;
}

int ArchivioMusicale::metodo4()
{
    int size = (int)content.size();
    if (size == 0)
        return -1;
    std::string *titles = new std::string[size];
    std::string *targets = new std::string[size];
    copyOut(content, titles, targets);
    int r = reachable(titles, targets, size, titles[0].c_str());
    // Holds because the first album's own row matches its title, so its link target is always
    // recorded.
    assert(r >= 1);
    delete[] titles;
    delete[] targets;
    return r;
}
