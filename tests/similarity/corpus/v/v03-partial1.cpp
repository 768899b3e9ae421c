/*
 * Mixes two styles for the album queries: metodo1 counts with iterators and a predicate, while the
 * others copy data into heap arrays sized by the album count and release them before returning.
 * metodo3 and metodo4 build parallel title and link arrays, and raggiunti walks them by index. An
 * empty list returns -1 before anything is allocated.
 */
#include "ArchivioMusicale.h"

#include <cstring>
#include <functional>
#include <string>

// query 1: the author with the most albums, earliest on a tie
static int matching(const std::list<Album>& lst, const std::function<bool(const Album&)>& keep) {
    int k = 0;
    for (std::list<Album>::const_iterator q = lst.begin(); q != lst.end(); ++q)
        if (keep(*q)) ++k;
    return k;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string master;
    int masterHits = 0;
    for (std::list<Album>::const_iterator q = content.begin(); q != content.end(); ++q) {
        const std::string n = q->getAutore();
        int hits = matching(content, [&n](const Album& o) { return o.getAutore() == n; });
        // A tie fails this test, so the author met first is kept.
        if (hits > masterHits) {
            masterHits = hits;
            master = n;
        }
    }
    int value = 0;
    for (std::list<Album>::const_iterator q = content.begin(); q != content.end(); ++q)
        if (q->getAutore() == master) value += q->getPrezzo();
    return value;
}

/* ---- the rest, C style ---- */

int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0) return -1;
    // Sorting this array of prices leaves the list itself in its order.
    int* pr = new int[n];
    int i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p) pr[i++] = p->getPrezzo();
    /* bubble sort */
    for (int a = 0; a < n - 1; a++)
        for (int b = 0; b < n - 1 - a; b++)
            if (pr[b] > pr[b + 1]) {
                int t = pr[b];
                pr[b] = pr[b + 1];
                pr[b + 1] = t;
            }
    // The upper middle for even n: 4 sorted prices give pr[2].
    int r = pr[n / 2];
    delete[] pr;
    return r;
}

/* number of titles reached from titles[s]; tit/lnk hold the albums */
static int raggiunti(std::string* tit, std::string* lnk, int n, const char* s) {
    /* every reached name is some lnk[j]: mark the first j with that name */
    char* got = new char[n];
    // got lets each index be pushed once at most, so the stack holds no more than n entries.
    int* stk = new int[n + 1];
    for (int j = 0; j < n; j++) got[j] = 0;
    int top = 0;
    int cnt = 0;
    // cur points into strings owned by the caller's arrays, which must stay unchanged during the
    // walk.
    const char* cur = s;
    for (;;) {
        for (int j = 0; j < n; j++) {
            if (strcmp(tit[j].c_str(), cur) != 0) continue;
            // The search needs no bound, as it stops at j at the latest. Mapping equal links to
            // their first index makes them share one mark: links B, C, B give indexes 0, 1, 0, so
            // B counts once.
            int first = 0;
            while (strcmp(lnk[first].c_str(), lnk[j].c_str()) != 0) first++;
            if (!got[first]) {
                got[first] = 1;
                cnt++;
                stk[top++] = first;
            }
        }
        // An empty stack means that all reached names have been expanded.
        if (top == 0) break;
        cur = lnk[stk[--top]].c_str();
    }
    delete[] got;
    delete[] stk;
    return cnt;
}

int ArchivioMusicale::metodo3() {
    int n = (int)content.size();
    if (n == 0) return -1;
    std::string* tit = new std::string[n];
    std::string* lnk = new std::string[n];
    int i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p, ++i) {
        tit[i] = p->getTitolo();
        lnk[i] = p->getCollegamentoA();
    }
    int mx = 0;
    for (i = 0; i < n; i++) {
        // The start title is not marked beforehand; with A->B, B->C, C->A each start gives 3,
        // itself included.
        int r = raggiunti(tit, lnk, n, tit[i].c_str());
        if (r > mx) mx = r;
    }
    delete[] tit;
    delete[] lnk;
    return mx;
}

int ArchivioMusicale::metodo4() {
    int n = (int)content.size();
    if (n == 0) return -1;
    std::string* tit = new std::string[n];
    std::string* lnk = new std::string[n];
    int i = 0;
    for (std::list<Album>::iterator p = content.begin(); p != content.end(); ++p, ++i) {
        tit[i] = p->getTitolo();
        lnk[i] = p->getCollegamentoA();
    }
    // Index 0 is the first album, as the arrays were filled in list order.
    int r = raggiunti(tit, lnk, n, tit[0].c_str());
    delete[] tit;
    delete[] lnk;
    return r;
}
