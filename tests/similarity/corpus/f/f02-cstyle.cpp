/*
 * Answers the four queries on content with plain arrays, returning -1 before any allocation when
 * it is empty. The author and price queries copy what they need into new arrays, compute, and
 * release them. For the link queries, load copies titles and links into two arrays and walk counts
 * the distinct links reachable from a start title, keeping only pointers into those arrays.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>

/* C habits: plain arrays, malloc-free new[]/delete[], strcmp on c_str(). */

static int cmp_int(const void* a, const void* b) {
    int x = *(const int*)a;
    int y = *(const int*)b;
    // Yields -1, 0 or 1 without subtracting the values, which could overflow: for 3 and 8 it is 0
    // - 1 = -1.
    return (x > y) - (x < y);
}

int ArchivioMusicale::metodo1() {
    int n = (int)content.size();
    if (n == 0) return -1;
    std::string* aut = new std::string[n];
    int* prz = new int[n];
    int k = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it, ++k) {
        aut[k] = it->getAutore();
        prz[k] = it->getPrezzo();
    }
    int best = -1, bestCnt = 0;
    for (int i = 0; i < n; i++) {
        int c = 0;
        // strcmp stops at a zero byte, so the sizes are compared as well.
        for (int j = 0; j < n; j++)
            if (strcmp(aut[i].c_str(), aut[j].c_str()) == 0 && aut[i].size() == aut[j].size()) c++;
        if (c > bestCnt) {
            bestCnt = c;
            best = i;
        }
    }
    int tot = 0;
    // best is a valid index by now, because the first author has a count of at least 1.
    for (int i = 0; i < n; i++)
        if (aut[i] == aut[best]) tot += prz[i];
    delete[] aut;
    delete[] prz;
    return tot;
}

int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0) return -1;
    int* a = new int[n];
    int k = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) a[k++] = it->getPrezzo();
    qsort(a, n, sizeof(int), cmp_int);
    int r = a[n / 2];
    delete[] a;
    return r;
}

/* titles and links copied out once; walk uses index arrays */
static int walk(std::string* tit, std::string* lnk, int n, const char* start) {
    // Holds borrowed pointers to the text of lnk, so lnk must stay unchanged during the walk. An
    // album adds at most one entry, so n slots suffice.
    char** seen = new char*[n + 1];
    int nseen = 0;
    // Needs room for start plus at most n links, since a link is pushed only when it is new to
    // seen.
    const char** stack = new const char*[n + 2];
    int sp = 0;
    stack[sp++] = start;
    while (sp > 0) {
        const char* t = stack[--sp];
        for (int i = 0; i < n; i++) {
            if (strcmp(tit[i].c_str(), t) != 0) continue;
            const char* l = lnk[i].c_str();
            int found = 0;
            for (int s = 0; s < nseen; s++)
                if (strcmp(seen[s], l) == 0) {
                    found = 1;
                    break;
                }
            if (!found) {
                seen[nseen++] = (char*)l;
                stack[sp++] = l;
            }
        }
    }
    // Frees the pointer arrays only; the strings belong to the caller.
    delete[] seen;
    delete[] stack;
    return nseen;
}

// The caller must provide at least c.size() elements in both arrays. Index k follows list order,
// so tit[0] is the first album's title.
static void load(std::list<Album>& c, std::string* tit, std::string* lnk) {
    int k = 0;
    for (std::list<Album>::iterator it = c.begin(); it != c.end(); ++it, ++k) {
        tit[k] = it->getTitolo();
        lnk[k] = it->getCollegamentoA();
    }
}

int ArchivioMusicale::metodo3() {
    int n = (int)content.size();
    if (n == 0) return -1;
    std::string* tit = new std::string[n];
    std::string* lnk = new std::string[n];
    // Done once, as walk only reads the arrays and they can serve all n starts.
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

int ArchivioMusicale::metodo4() {
    int n = (int)content.size();
    if (n == 0) return -1;
    std::string* tit = new std::string[n];
    std::string* lnk = new std::string[n];
    load(content, tit, lnk);
    int r = walk(tit, lnk, n, tit[0].c_str());
    // Released only after walk has returned, since its start pointer refers to the text of tit[0].
    delete[] tit;
    delete[] lnk;
    return r;
}
