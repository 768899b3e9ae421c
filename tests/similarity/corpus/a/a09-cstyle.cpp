/*
 * Answers the queries with plain arrays filled from content, so that albums can be addressed by
 * position. The author query compares names pairwise, and the price query sorts a copy with qsort.
 * For the link queries, load fills two parallel arrays and walk searches them with an explicit
 * stack; metodo3 runs it from every album's title and metodo4 from the first one only. Each query
 * returns -1 before allocating anything if there are no albums.
 */
#include "ArchivioMusicale.h"
#include <cstdlib>
#include <cstring>
#include <string>

static int cmp_int(const void *a, const void *b)
{
    int x = *(const int *)a;
    int y = *(const int *)b;
    // Compares instead of returning x - y, which could overflow for values of opposite sign.
    if (x < y) return -1;
    if (x > y) return 1;
    return 0;
}

int ArchivioMusicale::metodo1()
{
    int n = content.size();
    if (n == 0) return -1;

    std::string *aut = new std::string[n];
    int *prz = new int[n];
    int i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++, i++) {
        aut[i] = p->getAutore();
        prz[i] = p->getPrezzo();
    }

    int max = 0, res = 0;
    for (i = 0; i < n; i++) {
        int j, dup = 0;
        for (j = 0; j < i; j++)
            if (strcmp(aut[j].c_str(), aut[i].c_str()) == 0) { dup = 1; break; }
        if (dup) continue; /* author already counted at its first album */
        int cnt = 0, sum = 0;
        // Counting can start at i, since the duplicate check has shown that no earlier album has
        // this author.
        for (j = i; j < n; j++)
            if (strcmp(aut[j].c_str(), aut[i].c_str()) == 0) { cnt++; sum += prz[j]; }
        if (cnt > max) { max = cnt; res = sum; }
    }

    delete[] aut;
    delete[] prz;
    return res;
}

int ArchivioMusicale::metodo2()
{
    int n = content.size();
    if (n == 0) return -1;
    int *v = new int[n];
    int i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); p++)
        v[i++] = p->getPrezzo();
    qsort(v, n, sizeof(int), cmp_int);
    // After sorting, 4 prices 1, 2, 3, 4 give index 2, so the upper middle value 3.
    int r = v[n / 2];
    delete[] v;
    return r;
}

/* titles and links of the albums, by position */
static void load(std::list<Album> &l, std::string *tit, std::string *lnk)
{
    int i = 0;
    for (std::list<Album>::iterator p = l.begin(); p != l.end(); p++, i++) {
        tit[i] = p->getTitolo();
        lnk[i] = p->getCollegamentoA();
    }
}

/* number of distinct links reached from title `start`; found[] holds the
   positions of albums whose link was the first with that text */
static int walk(std::string *tit, std::string *lnk, int n, const char *start)
{
    // A position enters found only with a link text not yet there, so n entries are enough, and
    // stack receives the same positions once each.
    int *found = new int[n];
    int *stack = new int[n + 1];
    int nf = 0, sp = 0;
    int i, j, k;

    for (j = 0; j < n; j++) {
        if (strcmp(tit[j].c_str(), start) != 0) continue;
        for (k = 0; k < nf; k++)
            if (strcmp(lnk[found[k]].c_str(), lnk[j].c_str()) == 0) break;
        // k equals nf only when the search above ran to its end without a match, so the link is
        // new.
        if (k == nf) { found[nf++] = j; stack[sp++] = j; }
    }
    // With A->B, B->A and start A, position 0 is found first; its link B leads to position 1,
    // whose link A is new; A leads back to position 0, whose link B is known. The result is 2, and
    // the start counts because a link returns to it.
    while (sp > 0) {
        i = stack[--sp];
        for (j = 0; j < n; j++) {
            if (strcmp(tit[j].c_str(), lnk[i].c_str()) != 0) continue;
            for (k = 0; k < nf; k++)
                if (strcmp(lnk[found[k]].c_str(), lnk[j].c_str()) == 0) break;
            if (k == nf) { found[nf++] = j; stack[sp++] = j; }
        }
    }
    delete[] found;
    delete[] stack;
    return nf;
}

int ArchivioMusicale::metodo3()
{
    int n = content.size();
    if (n == 0) return -1;
    std::string *tit = new std::string[n];
    std::string *lnk = new std::string[n];
    load(content, tit, lnk);
    int best = -1;
    for (int i = 0; i < n; i++) {
        int r = walk(tit, lnk, n, tit[i].c_str());
        if (r > best) best = r;
    }
    delete[] tit;
    delete[] lnk;
    return best;
}

int ArchivioMusicale::metodo4()
{
    int n = content.size();
    if (n == 0) return -1;
    std::string *tit = new std::string[n];
    std::string *lnk = new std::string[n];
    load(content, tit, lnk);
    // Position 0 exists here because n is at least 1.
    int r = walk(tit, lnk, n, tit[0].c_str());
    delete[] tit;
    delete[] lnk;
    return r;
}
