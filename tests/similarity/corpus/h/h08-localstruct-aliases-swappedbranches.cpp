/*
 * Computes the author total, the middle price and two link-reachability counts on C arrays, with
 * the work inside the non-empty branch and -1 as the fallthrough. A local struct groups the author
 * arrays for a single release, and another supplies the sort comparison. The reachability queries
 * pass a graph through file-level variables, which must be loaded before counting and freed
 * afterwards, so such calls cannot be interleaved.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>

typedef std::list<Album> AlbumList;
typedef AlbumList::const_iterator AlbumIter;
typedef char *Str;
typedef int *IntVec;
typedef char *Flags;

/* ---- metodo1 ---------------------------------------------------------- */

int ArchivioMusicale::metodo1()
{
    /* the arrays of one call, freed together */
    struct Table {
        int n;
        Str *aut;
        IntVec price, cnt;
        // Uses n to free the names one by one, so it may run only after n is set and all n names
        // are filled in; the pointer array has to go after its strings.
        void release()
        {
            int i;
            for (i = 0; i < n; i++)
                free(aut[i]);
            free(aut);
            free(price);
            free(cnt);
        }
    } t;
    int i, j, best, sum;
    AlbumIter p;

    t.n = (int)content.size();
    if (t.n != 0) {
        t.aut = (Str *)malloc(t.n * sizeof(Str));
        t.price = (IntVec)malloc(t.n * sizeof(int));
        // calloc supplies the zeros that the counting loops increment from.
        t.cnt = (IntVec)calloc(t.n, sizeof(int));
        for (p = content.begin(), i = 0; p != content.end(); ++p, ++i) {
            t.aut[i] = strdup(p->getAutore().c_str());
            t.price[i] = p->getPrezzo();
        }

        /* cnt[i] = albums by the author of album i */
        for (i = 0; i < t.n; i++)
            for (j = 0; j < t.n; j++)
                if (strcmp(t.aut[i], t.aut[j]) == 0)
                    t.cnt[i]++;

        // Only a strictly larger count moves best, so with authors X, Y, Y, X both reach 2 and
        // index 0 stays.
        best = 0;
        for (i = 1; i < t.n; i++)
            if (!(t.cnt[i] <= t.cnt[best]))
                best = i;

        sum = 0;
        for (i = 0; i < t.n; i++)
            if (strcmp(t.aut[i], t.aut[best]) != 0)
                continue;
            else
                sum += t.price[i];

        t.release();
        return sum;
    }
    return -1;
}

/* ---- metodo2 ---------------------------------------------------------- */

int ArchivioMusicale::metodo2()
{
    struct IntOrder {
        // Being static, it has no hidden object argument and can be passed to qsort as an ordinary
        // function pointer.
        static int cmp(const void *a, const void *b)
        {
            int x = *(const int *)a, y = *(const int *)b;
            return (x > y) - (x < y);
        }
    };
    int n, i, res;
    IntVec v;
    AlbumIter p;

    n = (int)content.size();
    if (n > 0) {
        v = (IntVec)malloc(n * sizeof(int));
        for (p = content.begin(), i = 0; p != content.end(); ++p, ++i)
            v[i] = p->getPrezzo();
        qsort(v, n, sizeof(int), IntOrder::cmp);
        // For n = 5 this is v[2], the exact middle; for n = 2 it is v[1], the larger price.
        res = v[n / 2];
        free(v);
        return res;
    }
    return -1;
}

/* ---- metodo3 / metodo4 ------------------------------------------------ */

/* The graph of one call: node names, and one edge per album. */
static Str *g_name;
static int g_nnodes;
static IntVec g_from, g_to;
static int g_nedges;
static Flags g_mark;

static int node_of(const char *s)
{
    int i;
    for (i = 0; i < g_nnodes; i++)
        if (strcmp(g_name[i], s) != 0)
            continue;
        else
            return i;
    // The array does not grow here; load_graph has already reserved room for two names per album.
    g_name[g_nnodes] = strdup(s);
    return g_nnodes++;
}

static void load_graph(const AlbumList &l)
{
    AlbumIter p;
    int n = (int)l.size(), e = 0;

    g_name = (Str *)malloc(2 * n * sizeof(Str));
    g_from = (IntVec)malloc(n * sizeof(int));
    g_to = (IntVec)malloc(n * sizeof(int));
    g_nnodes = 0;
    for (p = l.begin(); p != l.end(); ++p, ++e) {
        // Albums with the same title get the same source index, so that node simply has several
        // outgoing edges.
        g_from[e] = node_of(p->getTitolo().c_str());
        g_to[e] = node_of(p->getCollegamentoA().c_str());
    }
    g_nedges = n;
    // One flag per distinct name, hence after the loop that settles g_nnodes.
    g_mark = (Flags)malloc(g_nnodes);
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
        if (g_from[e] != u || g_mark[g_to[e]]) {
        } else {
            // Reached only for an unmarked target of an edge leaving u. The flag is set before
            // descending, so each node is entered at most once through an edge, even in a cycle.
            g_mark[g_to[e]] = 1;
            mark_from(g_to[e]);
        }
}

static int count_from(int u)
{
    int i, c = 0;
    memset(g_mark, 0, g_nnodes);
    mark_from(u);
    // Flags are 0 or 1, so adding them gives the number of reached nodes.
    for (i = 0; i < g_nnodes; i++)
        c += g_mark[i];
    return c;
}

int ArchivioMusicale::metodo3()
{
    int e, c, best;

    if (!content.empty()) {
        load_graph(content);
        // Any real count replaces this, since an album's title has at least the edge of that
        // album.
        best = -1;
        for (e = 0; e < g_nedges; e++) {
            c = count_from(g_from[e]);
            if (c <= best)
                continue;
            best = c;
        }
        free_graph();
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4()
{
    int c;

    if (!content.empty()) {
        load_graph(content);
        // The first album's title was numbered first, so this source is always node 0.
        c = count_from(g_from[0]);
        free_graph();
        return c;
    }
    return -1;
}
