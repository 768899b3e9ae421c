/*
 * Mixes standard algorithms with C-style buffers to answer the queries. The price query sorts a
 * raw array with qsort. The link queries copy titles and links into C strings with to_c, walk them
 * with reach_c and release them with free_c, in that order and with the same n. An empty list
 * returns -1 before anything is allocated.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<Album> arr(content.begin(), content.end());
    std::string winnerName = "";
    int winnerHits = -1;
    for (std::vector<Album>::const_iterator cur = arr.begin(); cur != arr.end(); ++cur) {
        const std::string name = cur->getAutore();
        int hits = (int)std::count_if(arr.begin(), arr.end(), [&name](const Album& o) { return o.getAutore() == name; });
        // Holds only for a strictly larger count, so ties stay with the author listed first.
        if (!(hits <= winnerHits)) {
            winnerName = name;
            winnerHits = hits;
        }
    }
    int acc = 0;
    for (std::vector<Album>::const_iterator cur = arr.begin(); cur != arr.end(); ++cur)
        if (cur->getAutore() == winnerName) acc += cur->getPrezzo();
    return acc;
}

static int cmp_int(const void* a, const void* b) {
    int x = *(const int*)a;
    int y = *(const int*)b;
    // Yields 1, 0 or -1 without subtracting the values, which could overflow for prices far apart.
    // For 3 and 7 it is 0 - 1 = -1.
    return (x > y) - (x < y);
}

int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0) return -1;
    int* p = new int[n];
    int i = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) p[i++] = it->getPrezzo();
    qsort(p, n, sizeof(int), cmp_int);
    int r = p[n / 2];
    delete[] p;
    return r;
}

/* titles and links copied into C strings; reached[] marks link slots */
static int reach_c(char** tit, char** lnk, int n, const char* start) {
    char** seen = new char*[n];
    int nseen = 0;
    // Each push beyond the start goes with a new entry in seen, and there are at most n distinct
    // links, so n + 1 slots suffice.
    const char** stk = new const char*[n + 1];
    int sp = 0;
    stk[sp++] = start;
    while (sp > 0) {
        const char* t = stk[--sp];
        for (int i = 0; i < n; i++) {
            if (strcmp(tit[i], t) != 0) continue;
            int k;
            // Compares text, not pointers, because equal links from different albums are separate
            // copies. k reaches nseen only when no entry matched.
            for (k = 0; k < nseen; k++)
                if (strcmp(seen[k], lnk[i]) == 0) break;
            if (k == nseen) {
                seen[nseen++] = lnk[i];
                stk[sp++] = lnk[i];
            }
        }
    }
    // Only the pointer arrays are freed here; the strings they point to belong to the tit and lnk
    // tables.
    delete[] seen;
    delete[] stk;
    return nseen;
}

// Fills the two tables so that index i describes the same album in both. The caller owns the
// tables and their strings and must pass them to free_c.
static void to_c(std::list<Album>& c, char**& tit, char**& lnk, int& n) {
    n = (int)c.size();
    tit = new char*[n];
    lnk = new char*[n];
    int i = 0;
    for (std::list<Album>::iterator it = c.begin(); it != c.end(); ++it, ++i) {
        std::string a = it->getTitolo();
        std::string b = it->getCollegamentoA();
        // The extra byte holds the terminating zero that strcpy writes.
        tit[i] = new char[a.size() + 1];
        lnk[i] = new char[b.size() + 1];
        strcpy(tit[i], a.c_str());
        strcpy(lnk[i], b.c_str());
    }
}

static void free_c(char** tit, char** lnk, int n) {
    for (int i = 0; i < n; i++) {
        delete[] tit[i];
        delete[] lnk[i];
    }
    delete[] tit;
    delete[] lnk;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    char** tit;
    char** lnk;
    int n;
    to_c(content, tit, lnk, n);
    int best = -1;
    for (int i = 0; i < n; i++) {
        int r = reach_c(tit, lnk, n, tit[i]);
        if (r > best) best = r;
    }
    free_c(tit, lnk, n);
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    char** tit;
    char** lnk;
    int n;
    to_c(content, tit, lnk, n);
    int r = reach_c(tit, lnk, n, tit[0]);
    free_c(tit, lnk, n);
    return r;
}
