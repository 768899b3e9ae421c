/*
 * Answers the author query with a vector and the other three with arrays allocated by hand. The
 * median query shell sorts an int array. For the link queries archiDi turns the albums into Arco
 * records, visita searches them, and libera must release them afterwards, once the result is
 * known. No albums means -1, before anything is allocated.
 */
#include "ArchivioMusicale.h"

#include <cstring>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) return -1;
    vector<Album> items(content.begin(), content.end());
    int total_items = items.size();
    string winner = "";
    int winner_count = 0;
    for (int a = 0; a < total_items; a++) {
        int same = 0;
        for (int b = 0; b < total_items; b++)
            if (items[b].getAutore() == items[a].getAutore()) same++;
        if (same > winner_count) {
            winner_count = same;
            winner = items[a].getAutore();
        }
    }
    int amount = 0;
    for (int a = 0; a < total_items; a++)
        if (items[a].getAutore() == winner) amount = amount + items[a].getPrezzo();
    return amount;
}

/* ---- queries 2-4: plain arrays ---- */

int ArchivioMusicale::metodo2() {
    int n = (int)content.size();
    if (n == 0) return -1;
    int* p = new int[n];
    int k = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) p[k++] = it->getPrezzo();
    /* shell sort, gaps halved */
    for (int gap = n / 2; gap > 0; gap /= 2)
        for (int i = gap; i < n; i++) {
            // Insertion sort among elements gap apart; the last pass has gap 1 and finishes the
            // order. For 40, 10, 30, 20, gap 2 gives 30, 10, 40, 20, gap 1 gives 10, 20, 30, 40,
            // and the result is 30.
            int x = p[i];
            int j = i;
            for (; j >= gap && p[j - gap] > x; j -= gap) p[j] = p[j - gap];
            p[j] = x;
        }
    // Read the result before the array is freed.
    int r = p[n / 2];
    delete[] p;
    return r;
}

// One link per album, from title to target. Both strings are heap copies that libera deletes.
struct Arco {
    char* da;
    char* a;
};

// The extra char holds the terminator; the caller owns the array and must use delete[].
static char* dup(const string& s) {
    char* c = new char[s.size() + 1];
    strcpy(c, s.c_str());
    return c;
}

/* returns 1 if s is among the first n names */
static int cerca(char** nomi, int n, const char* s) {
    for (int i = 0; i < n; i++)
        if (strcmp(nomi[i], s) == 0) return 1;
    return 0;
}

// visti and pila only borrow pointers from archi, so just the two arrays are freed here. Distinct
// targets number at most m, and the start adds one more slot to pila.
static int visita(Arco* archi, int m, const char* inizio) {
    char** visti = new char*[m];
    const char** pila = new const char*[m + 1];
    int nv = 0, np = 0;
    pila[np++] = inizio;
    while (np > 0) {
        const char* t = pila[--np];
        for (int i = 0; i < m; i++)
            if (strcmp(archi[i].da, t) == 0 && !cerca(visti, nv, archi[i].a)) {
                visti[nv++] = archi[i].a;
                pila[np++] = archi[i].a;
            }
    }
    delete[] visti;
    delete[] pila;
    return nv;
}

// Sets m to the number of links; pass the same m to visita and libera.
static Arco* archiDi(list<Album>& c, int& m) {
    m = (int)c.size();
    Arco* archi = new Arco[m];
    int i = 0;
    for (list<Album>::iterator it = c.begin(); it != c.end(); ++it, ++i) {
        archi[i].da = dup(it->getTitolo());
        archi[i].a = dup(it->getCollegamentoA());
    }
    return archi;
}

static void libera(Arco* archi, int m) {
    for (int i = 0; i < m; i++) {
        delete[] archi[i].da;
        delete[] archi[i].a;
    }
    delete[] archi;
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) return -1;
    int m;
    Arco* archi = archiDi(content, m);
    int best = -1;
    for (int i = 0; i < m; i++) {
        int v = visita(archi, m, archi[i].da);
        if (v > best) best = v;
    }
    libera(archi, m);
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) return -1;
    int m;
    Arco* archi = archiDi(content, m);
    int v = visita(archi, m, archi[0].da);
    libera(archi, m);
    return v;
}
