/*
 * Copies the album list into a vector and answers the queries with index loops over plain arrays.
 * Authors are tallied in parallel vectors, prices are partly sorted, and links are followed with a
 * queue that is read by a moving index. Asserts state the expected conditions between steps and
 * disappear when NDEBUG is defined. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <cassert>
#include <string>
#include <vector>

using namespace std;
typedef vector<Album> Albums;
typedef vector<string> Names;

// author with most albums -> total of the prices
int ArchivioMusicale::metodo1() {
    Albums v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    Names nomi;
    vector<int> conta;
    vector<int> somme;
    for (int i = 0; i < (int)v.size(); i++) {
        int pos = -1;
        for (int j = 0; j < (int)nomi.size(); j++) {
            if (nomi[j] == v[i].getAutore()) {
                pos = j;
                break;
            }
        }
        // A new author gets a slot in all three vectors at once, so one index serves name, count
        // and sum.
        if (pos == -1) {
            nomi.push_back(v[i].getAutore());
            conta.push_back(0);
            somme.push_back(0);
            pos = nomi.size() - 1;
        }
        conta[pos]++;
        somme[pos] += v[i].getPrezzo();
    }
    assert(nomi.size() == conta.size() && conta.size() == somme.size());
    string controllo = "autori: " + to_string(nomi.size());
    int imax = 0;
    for (int j = 1; j < (int)nomi.size(); j++) {
        // Authors are stored by first appearance, so the strict comparison favours the earliest on
        // a tie.
        if (conta[j] > conta[imax]) imax = j;
    }
    if (imax < 0 || imax >= (int)somme.size()) return -1;
    return somme[imax];
}

// median-ish price: element n/2 after sorting
int ArchivioMusicale::metodo2() {
    Albums v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    int n = v.size();
    vector<int> p(n);
    for (int i = 0; i < n; i++) p[i] = v[i].getPrezzo();
    // only the first half (plus one) has to be in order
    for (int i = 0; i <= n / 2; i++) {
        // After pass i, p[i] holds its final sorted value. For 4, 1, 3, 2 three passes give 1, 2,
        // 3, 4, and p[2] is 3.
        int m = i;
        for (int j = i + 1; j < n; j++)
            if (p[j] < p[m]) m = j;
        int t = p[i];
        p[i] = p[m];
        p[m] = t;
    }
    for (int i = 1; i <= n / 2; i++) assert(p[i - 1] <= p[i]);
    return p[n / 2];
}

// for each album: BFS over titles, keep the biggest set
int ArchivioMusicale::metodo3() {
    Albums v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    int n = v.size();
    int massimo = -1;
    for (int s = 0; s < n; s++) {
        // coda holds the titles to expand and trovati the link targets found. Entries are never
        // removed from coda; testa just moves past them.
        Names coda;
        Names trovati;
        coda.push_back(v[s].getTitolo());
        int testa = 0;
        while (testa < (int)coda.size()) {
            // A copy is needed, because the push_back below may reallocate coda.
            auto cur = coda[testa];
            testa++;
            for (int i = 0; i < n; i++) {
                if (v[i].getTitolo() != cur) continue;
                auto l = v[i].getCollegamentoA();
                bool presente = false;
                for (int k = 0; k < (int)trovati.size(); k++)
                    if (trovati[k] == l) presente = true;
                if (!presente) {
                    trovati.push_back(l);
                    coda.push_back(l);
                }
            }
        }
        // The loop ends when testa catches up with the queue, so each queued title was expanded.
        assert(testa == (int)coda.size());
        if ((int)trovati.size() > massimo) massimo = trovati.size();
    }
    return massimo;
}

// BFS from the first album only
int ArchivioMusicale::metodo4() {
    Albums v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    int n = v.size();
    Names coda;
    Names trovati;
    // The first title is queued but not recorded as found. With X to Y and Y to X, coda becomes X,
    // Y, X while trovati is Y, X, so the result is 2.
    coda.push_back(v[0].getTitolo());
    int testa = 0;
    while (testa < (int)coda.size()) {
        auto cur = coda[testa];
        testa++;
        for (int i = 0; i < n; i++) {
            if (v[i].getTitolo() != cur) continue;
            auto l = v[i].getCollegamentoA();
            bool presente = false;
            for (int k = 0; k < (int)trovati.size(); k++)
                if (trovati[k] == l) presente = true;
            if (!presente) {
                trovati.push_back(l);
                coda.push_back(l);
            }
        }
    }
    return trovati.size();
}
