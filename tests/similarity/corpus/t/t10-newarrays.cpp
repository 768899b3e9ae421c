/*
 * Runs the four queries on content with heap arrays and pointer arithmetic, returning -1 for an
 * empty list before anything is allocated. Each method owns the arrays it creates and releases
 * them just before returning its result. For the link queries riempi fills the caller's title and
 * link arrays, and quantiRaggiunti reads them while keeping its own visited list and stack.
 */
#include "ArchivioMusicale.h"

#include <string>

using namespace std;

int ArchivioMusicale::metodo1() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    string* aut = new string[n];
    int* prz = new int[n];
    int* quanti = new int[n];
    // p and q advance during the fill, while aut and prz keep the start addresses needed for
    // indexing and delete[].
    string* p = aut;
    int* q = prz;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        *p++ = it->getAutore();
        *q++ = it->getPrezzo();
    }
    for (int i = 0; i < n; i++) {
        *(quanti + i) = 0;
        for (int j = 0; j < n; j++)
            if (*(aut + j) == *(aut + i))
                (*(quanti + i))++;
    }
    // Only a strictly larger count moves imax, so among equally frequent authors the one with the
    // earliest album is kept.
    int imax = 0;
    for (int i = 1; i < n; i++)
        if (*(quanti + i) > *(quanti + imax))
            imax = i;
    int somma = 0;
    for (int i = 0; i < n; i++)
        if (*(aut + i) == *(aut + imax))
            somma += *(prz + i);
    delete[] aut;
    delete[] prz;
    delete[] quanti;
    return somma;
}

int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    int* v = new int[n];
    int* p = v;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        *p++ = it->getPrezzo();
    // selection sort, only up to the middle: the rest is not needed
    for (int i = 0; i <= n / 2; i++) {
        // Points at the smallest value found so far in the unsorted tail; when it stays at v + i
        // the swap below changes nothing.
        int* minimo = v + i;
        for (int* r = v + i + 1; r < v + n; r++)
            if (*r < *minimo)
                minimo = r;
        int t = *(v + i);
        *(v + i) = *minimo;
        *minimo = t;
    }
    // The value is copied out before the array is released. With n = 4 and prices 40, 10, 30, 20
    // the sorted prefix is 10, 20, 30 and the result is 30.
    int ris = *(v + n / 2);
    delete[] v;
    return ris;
}

// titoli and link hold n strings each; returns how many titles are reached.
static int quantiRaggiunti(const string* titoli, const string* link, int n, const string& da) {
    // visti holds distinct links only, so n slots suffice. pila receives each of those once plus
    // the start, hence n + 1.
    string* visti = new string[n];
    string* pila = new string[n + 1];
    int nv = 0, np = 0;
    *(pila + np++) = da;
    while (np > 0) {
        // Copied out of the stack because a push in the loop below can overwrite that slot.
        string cur = *(pila + --np);
        for (int i = 0; i < n; i++) {
            if (*(titoli + i) != cur)
                continue;
            bool gia = false;
            for (const string* s = visti; s < visti + nv; s++)
                if (*s == *(link + i))
                    gia = true;
            // The test covers links only: da is not in visti at the start and is counted just when
            // a link equals it.
            if (!gia) {
                *(visti + nv++) = *(link + i);
                *(pila + np++) = *(link + i);
            }
        }
    }
    delete[] visti;
    delete[] pila;
    return nv;
}

// The pointers are passed by value, so advancing them leaves the caller's own pointers at the
// array start. Both arrays need room for every album in c.
static void riempi(list<Album>& c, string* titoli, string* link) {
    for (list<Album>::iterator it = c.begin(); it != c.end(); ++it) {
        *titoli++ = it->getTitolo();
        *link++ = it->getCollegamentoA();
    }
}

int ArchivioMusicale::metodo3() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    string* titoli = new string[n];
    string* link = new string[n];
    riempi(content, titoli, link);
    int best = -1;
    for (int i = 0; i < n; i++) {
        // The arrays are only read here, so one fill serves all n walks.
        int k = quantiRaggiunti(titoli, link, n, *(titoli + i));
        if (k > best)
            best = k;
    }
    delete[] titoli;
    delete[] link;
    return best;
}

int ArchivioMusicale::metodo4() {
    int n = (int)content.size();
    if (n == 0)
        return -1;
    string* titoli = new string[n];
    string* link = new string[n];
    riempi(content, titoli, link);
    int k = quantiRaggiunti(titoli, link, n, *titoli);
    delete[] titoli;
    delete[] link;
    return k;
}
