/*
 * Answers four queries on the album list in C style, with raw arrays, strcmp and qsort, and -1 for
 * an empty list. The first two copy fields into arrays to total the leading author's prices and to
 * pick the middle price. The link queries share reach, which turns titles into node numbers
 * through add_node and counts what visit can get to from a start.
 */
#include "ArchivioMusicale.h"
#include <cstdlib>
#include <cstring>
#include <string>

/* C habits: plain arrays, strcmp, qsort. */

static int cmp_int(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    // Gives 1, 0 or -1 without subtracting x and y, which could overflow for distant values.
    return (x > y) - (x < y);
}

int ArchivioMusicale::metodo1()
{
    int n = (int)content.size(), i, j, best = -1, bestcnt = 0, tot = 0;
    if (n == 0)
        return -1;
    std::string *aut = new std::string[n];
    int *prz = new int[n];
    int *cnt = new int[n];
    i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p, ++i) {
        aut[i] = p->getAutore();
        prz[i] = p->getPrezzo();
    }
    for (i = 0; i < n; i++) {
        cnt[i] = 0;
        for (j = 0; j < n; j++)
            if (strcmp(aut[i].c_str(), aut[j].c_str()) == 0)
                cnt[i]++;
        // An equal count does not replace best, so the author who appears first wins a tie.
        if (cnt[i] > bestcnt) {
            bestcnt = cnt[i];
            best = i;
        }
    }
    for (i = 0; i < n; i++)
        if (strcmp(aut[i].c_str(), aut[best].c_str()) == 0)
            tot += prz[i];
    delete[] aut;
    delete[] prz;
    delete[] cnt;
    return tot;
}

int ArchivioMusicale::metodo2()
{
    int n = (int)content.size(), i = 0, res;
    if (n == 0)
        return -1;
    int *a = (int *)malloc(n * sizeof(int));
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p)
        a[i++] = p->getPrezzo();
    qsort(a, n, sizeof(int), cmp_int);
    // Index n / 2 is the exact middle for odd n and the upper middle for even n: prices 2, 4, 6, 8
    // give 6.
    res = a[n / 2];
    free(a);
    return res;
}

/* node table: every distinct title or link gets a number */
static int find_node(std::string *names, int used, const char *s)
{
    int k;
    for (k = 0; k < used; k++)
        if (strcmp(names[k].c_str(), s) == 0)
            return k;
    return -1;
}

static int add_node(std::string *names, int *used, const std::string &s)
{
    // Reusing the number of a known name is what joins a link's target to the album with that
    // title.
    int k = find_node(names, *used, s.c_str());
    if (k < 0) {
        names[*used] = s;
        k = (*used)++;
    }
    return k;
}

/* recursive visit over edges src[e] -> dst[e] */
static void visit(int u, int m, const int *src, const int *dst, char *mark, int *count)
{
    int e;
    for (e = 0; e < m; e++)
        if (src[e] == u && !mark[dst[e]]) {
            // The mark is set before recursing so that cycles stop. The start is not marked by the
            // caller, so it counts only when a link returns to it.
            mark[dst[e]] = 1;
            (*count)++;
            visit(dst[e], m, src, dst, mark, count);
        }
}

/* only_first: the count from the first album's title; else the best over all */
static int reach(std::list<Album> &l, int only_first)
{
    int m = (int)l.size(), used = 0, e, best = 0;
    // Two slots per album cover the case where all titles and targets differ.
    std::string *names = new std::string[2 * m];
    int *src = new int[m];
    int *dst = new int[m];
    char *mark = new char[2 * m];
    e = 0;
    for (std::list<Album>::iterator p = l.begin(); p != l.end(); ++p, ++e) {
        src[e] = add_node(names, &used, p->getTitolo());
        dst[e] = add_node(names, &used, p->getCollegamentoA());
    }
    for (e = 0; e < m; e++) {
        int c = 0;
        // Each start needs clean marks, since leftovers from the previous one would hide reachable
        // nodes.
        memset(mark, 0, 2 * m);
        visit(src[e], m, src, dst, mark, &c);
        if (c > best)
            best = c;
        // Edge 0 comes from the first album, so stopping here leaves its count in best.
        if (only_first)
            break;
    }
    delete[] names;
    delete[] src;
    delete[] dst;
    delete[] mark;
    return best;
}

int ArchivioMusicale::metodo3()
{
    if (content.size() == 0)
        return -1;
    return reach(content, 0);
}

int ArchivioMusicale::metodo4()
{
    if (content.size() == 0)
        return -1;
    return reach(content, 1);
}
