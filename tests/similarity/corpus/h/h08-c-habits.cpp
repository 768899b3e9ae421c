/*
 * Answers the four album queries with malloc'd arrays and C strings, returning -1 for an empty
 * list. The link queries share one graph kept in file-level variables: load_graph builds it,
 * count_from marks and counts on it, and free_graph releases it, in that order. Because that state
 * is shared, two such queries must not overlap.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>

typedef std::list<Album> AlbumList;
typedef AlbumList::const_iterator AlbumIter;

/* ---- metodo1 ---------------------------------------------------------- */

int ArchivioMusicale::metodo1()
{
    int n, i, j, best, sum;
    char **aut;
    int *price, *cnt;
    AlbumIter p;

    n = (int)content.size();
    if (n == 0)
        return -1;

    aut = (char **)malloc(n * sizeof(char *));
    price = (int *)malloc(n * sizeof(int));
    cnt = (int *)calloc(n, sizeof(int));
    for (p = content.begin(), i = 0; p != content.end(); ++p, ++i) {
        // The array owns a copy of each name, so the later comparisons do not depend on the string
        // returned by the getter; each copy is freed before the array itself.
        aut[i] = strdup(p->getAutore().c_str());
        price[i] = p->getPrezzo();
    }

    /* cnt[i] = albums by the author of album i */
    for (i = 0; i < n; i++)
        for (j = 0; j < n; j++)
            if (strcmp(aut[i], aut[j]) == 0)
                cnt[i]++;

    // Strict comparison keeps the earliest index on a tie: counts 2, 2, 1 leave best at 0.
    best = 0;
    for (i = 1; i < n; i++)
        if (cnt[i] > cnt[best])
            best = i;

    sum = 0;
    for (i = 0; i < n; i++)
        if (strcmp(aut[i], aut[best]) == 0)
            sum += price[i];

    for (i = 0; i < n; i++)
        free(aut[i]);
    free(aut);
    free(price);
    free(cnt);
    return sum;
}

/* ---- metodo2 ---------------------------------------------------------- */

static int cmp_int(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    // Yields -1, 0 or 1 without subtracting, since x - y could overflow for values far apart.
    return (x > y) - (x < y);
}

int ArchivioMusicale::metodo2()
{
    int n, i, res;
    int *v;
    AlbumIter p;

    n = (int)content.size();
    if (n == 0)
        return -1;
    v = (int *)malloc(n * sizeof(int));
    for (p = content.begin(), i = 0; p != content.end(); ++p, ++i)
        v[i] = p->getPrezzo();
    qsort(v, n, sizeof(int), cmp_int);
    // Zero-based upper middle: for n = 4 this is v[2].
    res = v[n / 2];
    free(v);
    return res;
}

/* ---- metodo3 / metodo4 ------------------------------------------------ */

/* The graph of one call: node names, and one edge per album. */
static char **g_name;
static int g_nnodes;
static int *g_from, *g_to;
static int g_nedges;
static char *g_mark;

static int node_of(const char *s)
{
    int i;
    for (i = 0; i < g_nnodes; i++)
        if (strcmp(g_name[i], s) == 0)
            return i;
    // A name gets the next free index on first sight, so equal titles and link targets share one
    // node.
    g_name[g_nnodes] = strdup(s);
    return g_nnodes++;
}

static void load_graph(const AlbumList &l)
{
    AlbumIter p;
    int n = (int)l.size(), e = 0;

    // An album adds at most two new names, its title and its target, so 2 * n slots are enough.
    g_name = (char **)malloc(2 * n * sizeof(char *));
    g_from = (int *)malloc(n * sizeof(int));
    g_to = (int *)malloc(n * sizeof(int));
    g_nnodes = 0;
    for (p = l.begin(); p != l.end(); ++p, ++e) {
        g_from[e] = node_of(p->getTitolo().c_str());
        g_to[e] = node_of(p->getCollegamentoA().c_str());
    }
    g_nedges = n;
    // Allocated last because the number of nodes is known only after all names are numbered.
    g_mark = (char *)malloc(g_nnodes);
}

static void free_graph(void)
{
    int i;
    for (i = 0; i < g_nnodes; i++)
        free(g_name[i]);
    free(g_name);
    free(g_from);
    free(g_to);
    free(g_mark);
}

/* marks every node one or more edges away from u */
static void mark_from(int u)
{
    int e;
    for (e = 0; e < g_nedges; e++)
        if (g_from[e] == u && !g_mark[g_to[e]]) {
            // Marking before the recursive call is what ends cycles. The start is left unmarked,
            // so it counts only if an edge returns to it.
            g_mark[g_to[e]] = 1;
            mark_from(g_to[e]);
        }
}

static int count_from(int u)
{
    int i, c = 0;
    // Clears marks left by the previous start, letting metodo3 reuse one graph for all its counts.
    memset(g_mark, 0, g_nnodes);
    mark_from(u);
    for (i = 0; i < g_nnodes; i++)
        c += g_mark[i];
    return c;
}

int ArchivioMusicale::metodo3()
{
    int e, c, best;

    if (content.empty())
        return -1;
    load_graph(content);
    best = -1;
    for (e = 0; e < g_nedges; e++) {
        c = count_from(g_from[e]);
        if (c > best)
            best = c;
    }
    free_graph();
    return best;
}

int ArchivioMusicale::metodo4()
{
    int c;

    if (content.empty())
        return -1;
    load_graph(content);
    // Edge 0 comes from the first album, so its source is that album's title.
    c = count_from(g_from[0]);
    free_graph();
    return c;
}
