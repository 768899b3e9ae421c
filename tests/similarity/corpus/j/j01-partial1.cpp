/*
 * Answers the album queries with deques for the author totals and manually allocated arrays
 * elsewhere, giving -1 for an empty list. The link queries copy titles and links into two parallel
 * arrays, then run a stack-based walk over C string pointers into them, from one title or from
 * each in turn.
 */
#include "ArchivioMusicale.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.size() > 0) {
        deque<string> who;
        deque<int> many;
        deque<int> cash;
        for (list<Album>::iterator p = content.begin(); p != content.end(); ++p) {
            string w = p->getAutore();
            size_t at;
            for (at = 0; at < who.size(); at++)
                if (who[at] == w) break;
            // at == who.size() means the loop ended without a break, so w is a new author and at
            // is the slot about to be added.
            if (at == who.size()) {
                who.push_back(w);
                many.push_back(0);
                cash.push_back(0);
            }
            many[at] += 1;
            cash[at] += p->getPrezzo();
        }
        size_t lead = 0;
        for (size_t at = 1; at < who.size(); at++)
            if (many[lead] < many[at]) lead = at;
        return cash[lead];
    }
    return -1;
}

static int confronta(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    // Gives 1, 0 or -1 without subtracting the values themselves, which could overflow for prices
    // far apart.
    return (x > y) - (x < y);
}

int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0) return -1;
    int* v = new int[n];
    int i = 0;
    for (list<Album>::iterator p = content.begin(); p != content.end(); ++p) v[i++] = p->getPrezzo();
    qsort(v, n, sizeof(int), confronta);
    int r = v[n / 2];
    delete[] v;
    return r;
}

/* titoli[i] -> link[i]; visti e pila sono array di puntatori a C string */
static int raggiunti(string* titoli, string* link, int n, const char* da) {
    const char** visti = new const char*[n];
    // The stack needs at most n + 1 places: the start, plus each distinct link pushed once.
    const char** pila = new const char*[n + 1];
    int nv = 0, np = 0;
    pila[np++] = da;
    while (np > 0) {
        const char* cur = pila[--np];
        for (int i = 0; i < n; i++) {
            if (strcmp(titoli[i].c_str(), cur) != 0) continue;
            int j = 0;
            while (j < nv && strcmp(visti[j], link[i].c_str()) != 0) j++;
            if (j == nv) {
                // Only the pointer is stored, so the link array must stay unchanged until the walk
                // is over.
                visti[nv++] = link[i].c_str();
                pila[np++] = link[i].c_str();
            }
        }
    }
    delete[] pila;
    delete[] visti;
    return nv;
}

static int calcola(list<Album>& c, bool soloPrimo) {
    int n = (int)c.size();
    string* titoli = new string[n];
    string* link = new string[n];
    int i = 0;
    for (list<Album>::iterator p = c.begin(); p != c.end(); ++p, ++i) {
        titoli[i] = p->getTitolo();
        link[i] = p->getCollegamentoA();
    }
    int best = 0;
    // With soloPrimo the loop runs once, for the first album; otherwise each album's title is
    // tried.
    for (i = 0; i < (soloPrimo ? 1 : n); i++) {
        int r = raggiunti(titoli, link, n, titoli[i].c_str());
        if (r > best) best = r;
    }
    delete[] titoli;
    delete[] link;
    return best;
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) return -1;
    return calcola(content, false);
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) return -1;
    return calcola(content, true);
}
