/*
 * Answers the album queries with plain arrays, index tables and C library calls. metodo1, metodo2
 * and metodo4 copy the fields they need into new[] arrays and release them before returning; the
 * empty case leaves with -1 before any allocation. metodo3 instead numbers the titles through
 * indice and computes all reachability at once in a matrix, while metodo4 explores from the first
 * album with an array used as a stack.
 */
#include "ArchivioMusicale.h"
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace std;

/* ---------- metodo1 ---------- */

int ArchivioMusicale::metodo1()
{
    int n = (int)content.size();
    if (n == 0)
        return -1;

    string *aut = new string[n];
    int *prz = new int[n];
    int k = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        aut[k] = it->getAutore();
        prz[k] = it->getPrezzo();
        k++;
    }

    int best = 0;       /* indice del primo album dell'autore migliore */
    int bestCnt = 0;
    for (int i = 0; i < n; i++) {
        int c = 0;
        for (int j = 0; j < n; j++)
            if (strcmp(aut[i].c_str(), aut[j].c_str()) == 0)
                c++;
        // Keeps the index of the first album with the highest count, so a tie goes to the author
        // listed earlier.
        if (c > bestCnt) {
            bestCnt = c;
            best = i;
        }
    }

    int tot = 0;
    for (int i = 0; i < n; i++)
        if (strcmp(aut[i].c_str(), aut[best].c_str()) == 0)
            tot += prz[i];

    delete[] aut;
    delete[] prz;
    return tot;
}

/* ---------- metodo2 ---------- */

static int confronta(const void *a, const void *b)
{
    int x = *(const int *)a;
    int y = *(const int *)b;
    // Compares instead of returning x - y, which could overflow for prices of opposite sign.
    if (x < y) return -1;
    if (x > y) return 1;
    return 0;
}

int ArchivioMusicale::metodo2()
{
    int n = (int)content.size();
    if (n == 0)
        return -1;
    int *p = new int[n];
    int k = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        p[k++] = it->getPrezzo();
    qsort(p, n, sizeof(int), confronta);
    // r is read before the array is released. For n = 4 it is the third smallest price.
    int r = p[n / 2];
    delete[] p;
    return r;
}

/* ---------- metodo3 ---------- */

typedef vector<vector<char> > Matrice;

// indice della stringa s in tab; se manca la aggiunge in fondo
static size_t indice(vector<string> &tab, const string &s)
{
    size_t q = 0;
    while (q < tab.size() && tab[q] != s) q++;
    // After a push q equals the new last index, so the returned value is valid in both cases and
    // equal strings share one number.
    if (q == tab.size()) tab.push_back(s);
    return q;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;

    vector<string> tab;
    vector<size_t> src, dst;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        // Titles and links share one table, so a link and the album it names get the same number.
        src.push_back(indice(tab, it->getTitolo()));
        dst.push_back(indice(tab, it->getCollegamentoA()));
    }

    // Taken only after the table is complete, since it fixes the matrix size.
    size_t m = tab.size();
    // The diagonal starts at 0, so a title reaches itself only through a real cycle.
    Matrice arriva(m, vector<char>(m, 0));
    for (size_t e = 0; e < src.size(); e++) arriva[src[e]][dst[e]] = 1;

    // chiusura transitiva: passando per v
    for (size_t v = 0; v < m; v++)
        for (size_t a = 0; a < m; a++)
            if (arriva[a][v])
                for (size_t b = 0; b < m; b++)
                    if (arriva[v][b]) arriva[a][b] = 1;

    int massimo = -1;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        // Every title is already in the table, so this only looks it up and a stays below m.
        size_t a = indice(tab, it->getTitolo());
        int riga = 0;
        for (size_t b = 0; b < m; b++)
            if (arriva[a][b]) riga++;
        if (riga > massimo) massimo = riga;
    }
    return massimo;
}

/* ---------- metodo4 ---------- */

int ArchivioMusicale::metodo4()
{
    int n = (int)content.size();
    if (n == 0)
        return -1;

    string *tit = new string[n];
    string *col = new string[n];
    int k = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        tit[k] = it->getTitolo();
        col[k] = it->getCollegamentoA();
        k++;
    }

    string *trovati = new string[n];   /* al massimo un titolo nuovo per album */
    int nTrovati = 0;
    // Room for the start plus the new titles, which are distinct links and so number at most n.
    string *pila = new string[n + 1];
    int cima = 0;
    pila[cima++] = tit[0];

    while (cima > 0) {
        string t = pila[--cima];
        for (int i = 0; i < n; i++) {
            if (strcmp(tit[i].c_str(), t.c_str()) != 0)
                continue;
            int gia = 0;
            for (int j = 0; j < nTrovati; j++)
                if (trovati[j].size() == col[i].size() && strcmp(trovati[j].c_str(), col[i].c_str()) == 0)
                    gia = 1;
            if (!gia) {
                // Recorded when pushed, not when popped, so no link is stacked twice and both
                // arrays stay within their sizes.
                trovati[nTrovati++] = col[i];
                pila[cima++] = col[i];
            }
        }
    }

    delete[] tit;
    delete[] col;
    delete[] trovati;
    delete[] pila;
    return nTrovati;
}
