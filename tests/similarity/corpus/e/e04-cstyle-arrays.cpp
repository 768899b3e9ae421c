/*
 * Answers the four archive queries on plain arrays that are allocated, filled from content and
 * freed within each call. For the link queries, solve turns titles and link targets into small
 * integers, stores each album as a from/to pair and lets walk count the nodes reached. The public
 * methods return -1 on an empty list before any of this starts.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>

/* compare function for qsort on ints */
static int cmp_int(const void *a, const void *b)
{
    int x = *(const int *)a;
    int y = *(const int *)b;
    // Comparing rather than subtracting keeps the sign right for ints so far apart that x - y
    // would overflow.
    if (x < y) return -1;
    if (x > y) return 1;
    return 0;
}

int ArchivioMusicale::metodo1()
{
    int n = content.size();
    if (n == 0) return -1;

    std::string *aut = new std::string[n];
    int *pr = new int[n];
    int i, j, k = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        aut[k] = it->getAutore();
        pr[k] = it->getPrezzo();
        k++;
    }

    // Every count is at least 1, so the first album always replaces -1; after that the strict >
    // keeps the earliest author on a tie.
    int best = -1, besti = 0;
    for (i = 0; i < n; i++) {
        int c = 0;
        for (j = 0; j < n; j++)
            if (strcmp(aut[i].c_str(), aut[j].c_str()) == 0 && aut[i].size() == aut[j].size())
                c++;
        if (c > best) {
            best = c;
            besti = i;
        }
    }

    int tot = 0;
    for (i = 0; i < n; i++)
        if (aut[i] == aut[besti])
            tot += pr[i];

    delete[] aut;
    delete[] pr;
    return tot;
}

int ArchivioMusicale::metodo2()
{
    int n = content.size();
    if (n == 0) return -1;

    int *pr = new int[n];
    int k = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        pr[k++] = it->getPrezzo();
    qsort(pr, n, sizeof(int), cmp_int);
    // For an even n this is the upper of the two middle prices: 2, 4, 6, 8 gives 6.
    int res = pr[n / 2];
    delete[] pr;
    return res;
}

/* all titles that appear (as title or as link) get a number: names[0..cnt-1] */
static int index_of(std::string *names, int cnt, const std::string &s)
{
    for (int i = 0; i < cnt; i++)
        if (names[i].size() == s.size() && strcmp(names[i].c_str(), s.c_str()) == 0)
            return i;
    return -1;
}

/* from[k] -> to[k] for each album k; returns how many nodes are reached from start */
static int walk(int start, int *from, int *to, int m, int nodes)
{
    char *vis = new char[nodes];
    // A node is pushed by an edge at most once, because it is marked first, and start is pushed
    // once more unmarked. That makes at most nodes + 1 pushes.
    int *stack = new int[nodes + 1];
    memset(vis, 0, nodes);
    int sp = 0, count = 0;
    // start stays unmarked, so it is counted only when an edge returns to it: A to B alone gives 1
    // from A, while adding B to A gives 2.
    stack[sp++] = start;
    while (sp > 0) {
        int t = stack[--sp];
        for (int k = 0; k < m; k++) {
            if (from[k] == t && !vis[to[k]]) {
                vis[to[k]] = 1;
                count++;
                stack[sp++] = to[k];
            }
        }
    }
    delete[] vis;
    delete[] stack;
    return count;
}

/* fills the arrays and runs the walk: from the first title only, or from all */
static int solve(std::list<Album> &c, bool onlyFirst)
{
    int m = c.size();
    // Each album adds at most two new names, its title and its link, so 2 * m slots are enough.
    std::string *names = new std::string[2 * m];
    int *from = new int[m];
    int *to = new int[m];
    int cnt = 0, k = 0;
    for (std::list<Album>::iterator it = c.begin(); it != c.end(); ++it) {
        std::string t = it->getTitolo(), l = it->getCollegamentoA();
        int a = index_of(names, cnt, t);
        // The title is stored before the link is looked up, so an album linking to its own title
        // gets a equal to b.
        if (a < 0) { names[cnt] = t; a = cnt++; }
        int b = index_of(names, cnt, l);
        if (b < 0) { names[cnt] = l; b = cnt++; }
        from[k] = a;
        to[k] = b;
        k++;
    }
    int best = -1;
    if (onlyFirst) {
        // from[0] is the first album's title and exists only for a non-empty list, which the
        // callers ensure.
        best = walk(from[0], from, to, m, cnt);
    } else {
        for (k = 0; k < m; k++) {
            int r = walk(from[k], from, to, m, cnt);
            if (r > best) best = r;
        }
    }
    delete[] names;
    delete[] from;
    delete[] to;
    return best;
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0) return -1;
    return solve(content, false);
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0) return -1;
    return solve(content, true);
}
