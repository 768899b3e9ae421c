/*
 * Answers four queries on the album list using raw arrays, strcmp and a few standard algorithms,
 * with -1 for an empty list. The first two copy fields into arrays to find the leading author's
 * total and the middle price. The link queries go through walk_all, which numbers titles with
 * intern, stores links as index pairs and counts reachable nodes with dfs.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

/* C habits: plain arrays, strcmp. */

typedef std::string str_t;
typedef std::list<Album>::iterator album_it;
typedef unsigned char flag_t;

int ArchivioMusicale::metodo1()
{
    int len = (int)content.size(), k, lead = -1, leadn = 0, sum = 0;
    if (len == 0)
        return -1;
    str_t *who = new str_t[len];
    int *cost = new int[len];
    int *num = new int[len];
    k = 0;
    for (album_it q = content.begin(); q != content.end(); ++q, ++k) {
        who[k] = q->getAutore();
        cost[k] = q->getPrezzo();
    }
    for (k = 0; k < len; k++) {
        // The pointer stays valid because who is not changed until it is deleted.
        const char *me = who[k].c_str();
        num[k] = (int)std::count_if(who, who + len,
                                    [me](const str_t &o) { return strcmp(me, o.c_str()) == 0; });
        // Strictly greater, so lead stays at the first album of the earliest author with the top
        // count.
        if (num[k] > leadn) {
            leadn = num[k];
            lead = k;
        }
    }
    if (lead < 0)
        lead = 0;
    for (k = 0; k < len; k++)
        if (strcmp(who[k].c_str(), who[lead].c_str()) == 0)
            sum += cost[k];
    delete[] who;
    delete[] cost;
    delete[] num;
    return sum;
}

int ArchivioMusicale::metodo2()
{
    int len = (int)content.size(), k = 0, out;
    if (len == 0)
        return -1;
    int *vals = (int *)malloc(len * sizeof(int));
    if (vals == NULL)
        return -1;
    for (album_it q = content.begin(); q != content.end(); ++q)
        vals[k++] = q->getPrezzo();
    std::sort(vals, vals + len);
    // After the ascending sort, 4 values give index 2, the upper middle.
    out = vals[len / 2];
    free(vals);
    return out;
}

/* node table: every distinct title or link gets a number */
static int lookup(str_t *tab, int n, const char *s)
{
    str_t *hit = std::find_if(tab, tab + n, [s](const str_t &t) { return strcmp(t.c_str(), s) == 0; });
    return hit == tab + n ? -1 : (int)(hit - tab);
}

static int intern(str_t *tab, int *n, const str_t &s)
{
    // An unknown name takes the next free slot, so ids run from 0 without gaps; the caller must
    // provide room for it.
    int id = lookup(tab, *n, s.c_str());
    if (id < 0) {
        tab[*n] = s;
        id = (*n)++;
    }
    return id;
}

/* recursive visit over edges from[e] -> to[e] */
static void dfs(int v, int ne, const int *from, const int *to, flag_t *seen, int *hits)
{
    int e;
    for (e = 0; e < ne; e++)
        if (from[e] == v && !seen[to[e]]) {
            // Marking before the recursive call keeps a cycle from recursing forever and counts
            // each node once.
            seen[to[e]] = 1;
            (*hits)++;
            dfs(to[e], ne, from, to, seen, hits);
        }
}

/* first_only: the count from the first album's title; else the best over all */
static int walk_all(std::list<Album> &l, int first_only)
{
    int ne = (int)l.size(), nn = 0, e, top = 0;
    // Each album adds at most two new names, its title and its target, so 2 * ne slots are enough.
    str_t *tab = new str_t[2 * ne];
    int *from = new int[ne];
    int *to = new int[ne];
    flag_t *seen = new flag_t[2 * ne];
    e = 0;
    for (album_it q = l.begin(); q != l.end(); ++q, ++e) {
        from[e] = intern(tab, &nn, q->getTitolo());
        to[e] = intern(tab, &nn, q->getCollegamentoA());
    }
    if (nn > 2 * ne)
        nn = 2 * ne;
    for (e = 0; e < ne; e++) {
        int h = 0;
        // Marks are cleared for every start, or nodes reached earlier would be missed. The byte
        // count equals the element count because flag_t is one byte.
        memset(seen, 0, 2 * ne);
        dfs(from[e], ne, from, to, seen, &h);
        top = std::max(top, h);
        if (first_only)
            break;
    }
    delete[] tab;
    delete[] from;
    delete[] to;
    delete[] seen;
    return top;
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;
    return walk_all(content, 0);
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    return walk_all(content, 1);
}
