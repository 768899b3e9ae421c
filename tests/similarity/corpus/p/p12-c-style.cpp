/*
 * Copies the album list into fixed static arrays and then computes everything with index loops and
 * strcmp. Each method calls carica first, because the arrays are shared and hold whatever the last
 * call left, and uses the returned count as the limit for its loops. A count of 0 means an empty
 * list and gives -1.
 */
#include "ArchivioMusicale.h"

#include <cstring>
#include <string>

// Upper limit on the albums taken into account; carica stops there and later ones are left out.
#define MAX_ALBUM 1000

/* copies titles, links, authors and prices of the list into plain arrays */
static std::string tit[MAX_ALBUM];
// The four arrays run in parallel: the same index refers to the same album in each.
static std::string lnk[MAX_ALBUM];
static std::string aut[MAX_ALBUM];
static int prz[MAX_ALBUM];

static int carica(std::list<Album>& l) {
    int n = 0;
    for (std::list<Album>::iterator it = l.begin(); it != l.end() && n < MAX_ALBUM; ++it) {
        tit[n] = it->getTitolo();
        lnk[n] = it->getCollegamentoA();
        aut[n] = it->getAutore();
        prz[n] = it->getPrezzo();
        n++;
    }
    return n;
}

/* number of titles reached from start, following one or more links */
static int raggiungibili(int n, const char* start) {
    static std::string visti[MAX_ALBUM];
    // One slot more than the albums: the start plus at most one push per album, since each album
    // has a single link and a target is pushed only once.
    static std::string pila[MAX_ALBUM + 1];
    // The static arrays keep their strings between calls; starting both counters at 0 is what
    // makes the old contents irrelevant.
    int nv = 0, top = 0, i, j, gia;

    pila[top++] = start;
    while (top > 0) {
        std::string t = pila[--top];
        for (i = 0; i < n; i++) {
            if (strcmp(tit[i].c_str(), t.c_str()) != 0) continue;
            gia = 0;
            for (j = 0; j < nv; j++) {
                if (strcmp(visti[j].c_str(), lnk[i].c_str()) == 0) {
                    gia = 1;
                    break;
                }
            }
            if (!gia) {
                visti[nv++] = lnk[i];
                pila[top++] = lnk[i];
            }
        }
    }
    return nv;
}

int ArchivioMusicale::metodo1() {
    int n = carica(content);
    int i, j, c, max = 0, imax = 0, somma = 0;
    if (n == 0) return -1;

    for (i = 0; i < n; i++) {
        c = 0;
        for (j = 0; j < n; j++)
            if (strcmp(aut[i].c_str(), aut[j].c_str()) == 0) c++;
        // Each album matches at least itself, so the first one replaces the initial 0; ties keep
        // the lower index.
        if (c > max) {
            max = c;
            imax = i;
        }
    }
    for (j = 0; j < n; j++)
        if (strcmp(aut[imax].c_str(), aut[j].c_str()) == 0) somma += prz[j];
    return somma;
}

int ArchivioMusicale::metodo2() {
    int n = carica(content);
    int v[MAX_ALBUM];
    int i, j, tmp, scambi;
    if (n == 0) return -1;

    for (i = 0; i < n; i++) v[i] = prz[i];
    /* bubble sort */
    for (i = 0; i < n - 1; i++) {
        scambi = 0;
        // After each pass the largest remaining value is in its final place, so the range shrinks
        // by i. For 3, 1, 2 one pass gives 1, 2, 3.
        for (j = 0; j < n - 1 - i; j++) {
            if (v[j] > v[j + 1]) {
                tmp = v[j];
                v[j] = v[j + 1];
                v[j + 1] = tmp;
                scambi = 1;
            }
        }
        // A pass without swaps means the values are in order.
        if (!scambi) break;
    }
    // With n = 4 this is v[2], the upper of the two middle prices.
    return v[n / 2];
}

int ArchivioMusicale::metodo3() {
    int n = carica(content);
    int i, r, max = -1;
    if (n == 0) return -1;

    for (i = 0; i < n; i++) {
        r = raggiungibili(n, tit[i].c_str());
        if (r > max) max = r;
    }
    return max;
}

int ArchivioMusicale::metodo4() {
    int n = carica(content);
    if (n == 0) return -1;
    // Index 0 is the first album of the list.
    return raggiungibili(n, tit[0].c_str());
}
