/*
 * Computes the commonest author's price total, the middle price and link-reachability counts,
 * using raw arrays and C library sorting for part of the work. For reachability, strings are first
 * turned into small integer indices by numberNames, and walk then follows links on integers alone.
 * The arrays are allocated per query and released before it returns, so nothing is kept between
 * calls. An empty list gives -1 before any allocation.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

/* qsort wants a C comparator */
static int cmpInt(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    // Yields 1, 0 or -1 from two comparisons; x - y could overflow for values of opposite sign.
    return (x > y) - (x < y);
}

/* Titles reachable from names[start] (start is an index into names[]).
   names[] holds each distinct title or link once; from[i]/to[i] are the
   indices of album i's title and link. */
static int walk(int start, int *from, int *to, int nAlbums, int names)
{
    char *mark = new char[names];
    // A name is pushed at most once through mark, and start once more before that, so names + 1
    // slots are enough. With a single album linking to itself, index 0 is pushed twice.
    int *stack = new int[names + 1];
    // new char[] leaves the bytes unset, and the walk relies on them starting at 0.
    memset(mark, 0, names);
    int top = 0, count = 0;
    stack[top++] = start;
    while (top > 0) {
        int t = stack[--top];
        for (int i = 0; i < nAlbums; i++) {
            // Marking before pushing makes cycles end. The start is left unmarked, so it is
            // counted if a link comes back to it.
            if (from[i] == t && !mark[to[i]]) {
                mark[to[i]] = 1;
                count++;
                stack[top++] = to[i];
            }
        }
    }
    delete[] stack;
    delete[] mark;
    return count;
}

static int lookup(std::string *names, int n, const std::string &s)
{
    // Scans the first n entries, those filled so far; -1 tells numberNames to append the name.
    for (int i = 0; i < n; i++)
        if (strcmp(names[i].c_str(), s.c_str()) == 0) return i;
    return -1;
}

/* Fills from/to for every album; returns the number of distinct names. */
static int numberNames(std::list<Album> &l, std::string *names, int *from, int *to)
{
    int n = 0, i = 0;
    for (std::list<Album>::iterator a = l.begin(); a != l.end(); ++a, ++i) {
        std::string t = a->getTitolo(), c = a->getCollegamentoA();
        from[i] = lookup(names, n, t);
        if (from[i] < 0) { names[n] = t; from[i] = n++; }
        // Looked up after the title was stored, so a self-link finds the same index. For A->B,
        // B->A the result is from = {0, 1}, to = {1, 0} and n = 2.
        to[i] = lookup(names, n, c);
        if (to[i] < 0) { names[n] = c; to[i] = n++; }
    }
    return n;
}

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::vector<int> cost;
    std::vector<std::string> who;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        cost.push_back(it->getPrezzo());
        who.push_back(it->getAutore());
    }
    int len = who.size();
    int winner = 0, winnerHits = 0;
    for (int p = 0; p < len; ++p) {
        int hits = 0;
        for (int q = 0; q < len; ++q)
            if (who[q] == who[p])
                hits++;
        // Equal counts are skipped, so the earliest author keeps the lead.
        if (hits <= winnerHits)
            continue;
        winner = p;
        winnerHits = hits;
    }
    int result = 0, matched = 0;
    for (int p = 0; p < len; ++p)
        if (who[p] == who[winner]) {
            result += cost[p];
            matched++;
        }
    if (matched != winnerHits)
        return -1;
    return result;
}

int ArchivioMusicale::metodo2()
{
    int n = content.size();
    if (n == 0) return -1;
    int *p = new int[n];
    int i = 0;
    for (std::list<Album>::iterator a = content.begin(); a != content.end(); ++a) p[i++] = a->getPrezzo();
    qsort(p, n, sizeof(int), cmpInt);
    int r = p[n / 2];
    delete[] p;
    return r;
}

int ArchivioMusicale::metodo3()
{
    int n = content.size();
    if (n == 0) return -1;
    // An album can bring in at most two new names, its title and its link, hence 2 * n.
    std::string *names = new std::string[2 * n];
    int *from = new int[n], *to = new int[n];
    int k = numberNames(content, names, from, to);
    int best = -1;
    for (int i = 0; i < n; i++) {
        // Reads the index arrays without changing them, so one numbering serves the walks from all
        // albums.
        int r = walk(from[i], from, to, n, k);
        if (r > best) best = r;
    }
    delete[] from;
    delete[] to;
    delete[] names;
    return best;
}

int ArchivioMusicale::metodo4()
{
    int n = content.size();
    if (n == 0) return -1;
    std::string *names = new std::string[2 * n];
    int *from = new int[n], *to = new int[n];
    int k = numberNames(content, names, from, to);
    int r = walk(from[0], from, to, n, k);
    delete[] from;
    delete[] to;
    delete[] names;
    return r;
}
