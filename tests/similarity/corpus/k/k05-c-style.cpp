/*
 * Copies the list into plain arrays and computes on those: spending on the most frequent author,
 * the upper median price, and link reach. Index i refers to the same album in parallel arrays. The
 * reach methods fill title and link arrays, pass them to walk, and release them afterwards; walk
 * keeps pointers into them, so they must outlive it. An empty list gives -1 before anything is
 * allocated.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>

/* helpers: copy the strings of the list into plain C arrays */

static char *dupString(const std::string &s) {
    // One extra char for the terminating null that strcpy writes. The caller owns the result and
    // releases it with delete[].
    char *p = new char[s.size() + 1];
    strcpy(p, s.c_str());
    return p;
}

static void freeStrings(char **arr, int n) {
    // The strings go first, since the outer array holds the only pointers to them.
    for (int i = 0; i < n; i++)
        delete[] arr[i];
    delete[] arr;
}

static int cmpInt(const void *a, const void *b) {
    int x = *(const int *)a;
    int y = *(const int *)b;
    // Compares rather than subtracts, because x - y can overflow for values far apart.
    if (x < y)
        return -1;
    if (x > y)
        return 1;
    return 0;
}

int ArchivioMusicale::metodo1() {
    int n = (int)content.size();
    if (n == 0)
        return -1;

    char **authors = new char *[n];
    int *price = new int[n];
    int i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++, i++) {
        authors[i] = dupString(p->getAutore());
        price[i] = p->getPrezzo();
    }

    int best = 0, bestCnt = -1;
    for (i = 0; i < n; i++) {
        int cnt = 0;
        for (int j = 0; j < n; j++)
            if (strcmp(authors[i], authors[j]) == 0)
                cnt++;
        // best is the index of the first album by the leading author, so a tie keeps the lower
        // index.
        if (cnt > bestCnt) {
            bestCnt = cnt;
            best = i;
        }
    }

    int tot = 0;
    for (i = 0; i < n; i++)
        if (strcmp(authors[i], authors[best]) == 0)
            tot += price[i];

    freeStrings(authors, n);
    delete[] price;
    return tot;
}

int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0)
        return -1;

    int *v = new int[n];
    int i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++)
        v[i++] = p->getPrezzo();

    qsort(v, n, sizeof(int), cmpInt);
    // With n of 5 this is index 2, the middle; with n of 4 it is also index 2, the upper of the
    // two middle values.
    int res = v[n / 2];
    delete[] v;
    return res;
}

/* number of distinct titles reachable from start; tit/lnk hold n albums */
static int walk(char **tit, char **lnk, int n, const char *start) {
    const char **seen = new const char *[n];
    // Each push after the start goes with a new entry in seen, and seen holds distinct strings out
    // of n links. So seen needs at most n slots and stack at most n + 1.
    const char **stack = new const char *[n + 1];
    int nseen = 0, top = 0;

    stack[top++] = start;
    while (top > 0) {
        const char *cur = stack[--top];
        for (int i = 0; i < n; i++) {
            if (strcmp(tit[i], cur) != 0)
                continue;
            int k;
            for (k = 0; k < nseen; k++)
                if (strcmp(seen[k], lnk[i]) == 0)
                    break;
            // k equals nseen only when the search ran to the end without a match, meaning the link
            // is new.
            if (k == nseen) {
                seen[nseen++] = lnk[i];
                stack[top++] = lnk[i];
            }
        }
    }

    // Frees the pointer arrays alone; the strings belong to the caller.
    delete[] seen;
    delete[] stack;
    return nseen;
}

int ArchivioMusicale::metodo3() {
    int n = (int)content.size();
    if (n == 0)
        return -1;

    char **tit = new char *[n];
    char **lnk = new char *[n];
    int i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++, i++) {
        tit[i] = dupString(p->getTitolo());
        lnk[i] = dupString(p->getCollegamentoA());
    }

    int max = -1;
    for (i = 0; i < n; i++) {
        // start points into tit itself, so the arrays are freed only after the last walk.
        int r = walk(tit, lnk, n, tit[i]);
        if (r > max)
            max = r;
    }

    freeStrings(tit, n);
    freeStrings(lnk, n);
    return max;
}

int ArchivioMusicale::metodo4() {
    int n = (int)content.size();
    if (n == 0)
        return -1;

    char **tit = new char *[n];
    char **lnk = new char *[n];
    int i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++, i++) {
        tit[i] = dupString(p->getTitolo());
        lnk[i] = dupString(p->getCollegamentoA());
    }

    // Index 0 is the first album in list order and exists because n is at least 1 here.
    int r = walk(tit, lnk, n, tit[0]);

    freeStrings(tit, n);
    freeStrings(lnk, n);
    return r;
}
