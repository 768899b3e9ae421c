/*
 * Computes the same kind of archive figures with plain arrays: the leading author's price sum, the
 * middle price, and link reach counts. Each query returns -1 on an empty list before anything is
 * allocated. For reach, solve turns titles into numbers through number_edges, then runs walk over
 * the parallel from and to arrays, once for the first album or once per album. Each function frees
 * the arrays it allocates.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>

/* compare function for qsort on ints */
static int cmp_int(const void *a, const void *b)
{
    // Ordering by comparison avoids the overflow that subtracting two distant ints could cause.
    int y = *(const int *)b;
    int x = *(const int *)a;
    if (x > y) return 1;
    if (x < y) return -1;
    return 0;
}

/* index of the first author with the most albums */
static int leader(std::string *aut, int n)
{
    int best = -1, besti = 0;
    int i, j;
    for (i = 0; i < n; i++) {
        int c = 0;
        for (j = 0; j < n; j++)
            if (strcmp(aut[i].c_str(), aut[j].c_str()) == 0 && aut[i].size() == aut[j].size())
                c++;
        // Only a larger count replaces the leader, so the first author in list order wins a tie.
        if (c > best) {
            besti = i;
            best = c;
        }
    }
    return besti;
}

int ArchivioMusicale::metodo1()
{
    int n = content.size();
    if (n == 0) return -1;

    int *pr = new int[n];
    std::string *aut = new std::string[n];
    int k = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        pr[k] = it->getPrezzo();
        aut[k] = it->getAutore();
        k++;
    }

    int besti = leader(aut, n);
    int tot = 0;
    // The leader's own entry matches too, so at least one price is added.
    for (int i = 0; i < n; i++)
        if (aut[i] == aut[besti])
            tot += pr[i];

    delete[] pr;
    delete[] aut;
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
    // Read the result before the array is freed; with an even count this is the upper middle, as
    // in index 2 of 4.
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
    // A node is pushed once when it is marked, and the start once more at the beginning, so nodes
    // + 1 slots are enough.
    int *stack = new int[nodes + 1];
    char *vis = new char[nodes];
    memset(vis, 0, nodes);
    int count = 0, sp = 0;
    stack[sp++] = start;
    while (sp > 0) {
        int t = stack[--sp];
        for (int k = 0; k < m; k++) {
            // The start is left unmarked, so it is counted only when some edge leads back to it;
            // marking before pushing is what ends cycles.
            if (from[k] == t && !vis[to[k]]) {
                vis[to[k]] = 1;
                stack[sp++] = to[k];
                count++;
            }
        }
    }
    delete[] stack;
    delete[] vis;
    return count;
}

/* numbers titles and links into names; from/to get one edge per album; returns cnt */
static int number_edges(std::list<Album> &c, std::string *names, int *from, int *to)
{
    int cnt = 0, k = 0;
    for (std::list<Album>::iterator it = c.begin(); it != c.end(); ++it) {
        std::string l = it->getCollegamentoA(), t = it->getTitolo();
        int a = index_of(names, cnt, t);
        // A new name takes index cnt, then cnt grows. Albums A to B and B to A give names A, B,
        // from 0, 1, to 1, 0 and cnt 2.
        if (a < 0) { names[cnt] = t; a = cnt++; }
        int b = index_of(names, cnt, l);
        if (b < 0) { names[cnt] = l; b = cnt++; }
        to[k] = b;
        from[k] = a;
        k++;
    }
    return cnt;
}

static int solve(std::list<Album> &c, bool onlyFirst)
{
    int m = c.size();
    int *from = new int[m];
    int *to = new int[m];
    // Each album adds at most two names, its title and its link, so 2 * m cannot be exceeded.
    std::string *names = new std::string[2 * m];
    int cnt = number_edges(c, names, from, to);
    int best = -1;
    if (onlyFirst) {
        best = walk(from[0], from, to, m, cnt);
    } else {
        for (int k = 0; k < m; k++) {
            // Albums sharing a title share a number, and walk follows the edges of all of them.
            int r = walk(from[k], from, to, m, cnt);
            if (r > best) best = r;
        }
    }
    delete[] from;
    delete[] to;
    delete[] names;
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0) return -1;
    return solve(content, true);
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0) return -1;
    return solve(content, false);
}
