/*
 * Answers four integer queries about the albums in content, returning -1 when it is empty. Two
 * concern prices: the total for the author with the most albums, and the middle price in ascending
 * order. The other two treat an album as an arrow from its title to its link and count the
 * distinct titles reached, from the best start or from the first album. Each query works on its
 * own indexed copy.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    vector<Album> v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    // These three vectors run in parallel: one index means the same author in all of them, so they
    // must grow together.
    vector<string> nomi;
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
        if (pos == -1) {
            nomi.push_back(v[i].getAutore());
            conta.push_back(0);
            somme.push_back(0);
            pos = nomi.size() - 1;
        }
        conta[pos]++;
        somme[pos] += v[i].getPrezzo();
    }
    int imax = 0;
    for (int j = 1; j < (int)nomi.size(); j++) {
        // Strict comparison keeps the author met first on a tie: for A, B, B, A both counts are 2
        // and A stays.
        if (conta[j] > conta[imax]) imax = j;
    }
    return somme[imax];
}

int ArchivioMusicale::metodo2() {
    vector<Album> v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    int n = v.size();
    vector<int> p(n);
    for (int i = 0; i < n; i++) p[i] = v[i].getPrezzo();
    // selection of the n/2-th smallest: sort only the first n/2+1 places
    for (int i = 0; i <= n / 2; i++) {
        int m = i;
        for (int j = i + 1; j < n; j++)
            if (p[j] < p[m]) m = j;
        int t = p[i];
        p[i] = p[m];
        p[m] = t;
    }
    return p[n / 2];
}

int ArchivioMusicale::metodo3() {
    vector<Album> v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    int n = v.size();
    int massimo = -1;
    for (int s = 0; s < n; s++) {
        vector<string> coda;
        // The start title is not counted unless some link leads to it: A to B and B to A gives 2
        // from A.
        vector<string> trovati;
        coda.push_back(v[s].getTitolo());
        int testa = 0;
        while (testa < (int)coda.size()) {
            string cur = coda[testa];
            testa++;
            for (int i = 0; i < n; i++) {
                if (v[i].getTitolo() != cur) continue;
                string l = v[i].getCollegamentoA();
                bool presente = false;
                for (int k = 0; k < (int)trovati.size(); k++)
                    if (trovati[k] == l) presente = true;
                // Queueing a link just once is what ends the search on circular links.
                if (!presente) {
                    trovati.push_back(l);
                    coda.push_back(l);
                }
            }
        }
        if ((int)trovati.size() > massimo) massimo = trovati.size();
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    vector<Album> v(content.begin(), content.end());
    if (v.size() == 0) return -1;
    int n = v.size();
    vector<string> coda;
    vector<string> trovati;
    coda.push_back(v[0].getTitolo());
    int testa = 0;
    while (testa < (int)coda.size()) {
        string cur = coda[testa];
        testa++;
        for (int i = 0; i < n; i++) {
            if (v[i].getTitolo() != cur) continue;
            string l = v[i].getCollegamentoA();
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
