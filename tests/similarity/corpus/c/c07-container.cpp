/*
 * Computes four figures by scanning the album list directly, with no index or map; an empty list
 * gives -1. metodo1 counts each album's author with a nested pass, and metodo2 sorts a copy of the
 * prices. The link figures come from cammino, a depth-first walk that rescans the whole list for
 * each title it takes off its stack and uses contiene to skip titles already found. metodo3 runs
 * it from each album, metodo4 from the first.
 */
#include "ArchivioMusicale.h"
#include <deque>
#include <string>

using namespace std;

// is s already inside v? (walks the whole vector)
bool contiene(deque<string> &v, string s) {
    int i = 0;
    bool trovato = false;
    while (true) {
        if (i >= (int)v.size()) break;
        if (v[i] == s) {
            trovato = true;
            break;
        }
        i++;
    }
    return trovato;
}

int cammino(list<Album> &albums, string partenza) {
    deque<string> visti;
    list<string> pila;
    pila.push_back(partenza);
    while (true) {
        if (pila.size() == 0) break;
        string t = pila.back();
        pila.pop_back();
        list<Album>::iterator it = albums.begin();
        while (true) {
            // The scan goes on after a match, because several albums may carry the title t and
            // each adds its own link.
            if (it == albums.end()) break;
            if (it->getTitolo() == t) {
                string dest = it->getCollegamentoA();
                // Without this test a cycle would push the same titles forever. partenza is not
                // put in visti at the start, so it is counted only if a link leads back to it.
                if (!contiene(visti, dest)) {
                    visti.push_back(dest);
                    pila.push_back(dest);
                }
            }
            it++;
        }
    }
    return visti.size();
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) return -1;
    string autoreMax = "";
    int contaMax = -1;
    list<Album>::iterator i = content.begin();
    while (true) {
        if (i == content.end()) break;
        int conta = 0;
        list<Album>::iterator j = content.begin();
        while (true) {
            if (j == content.end()) break;
            if (j->getAutore() == i->getAutore()) conta++;
            j++;
        }
        // Strict, so among authors with equal counts the one met first in the list remains.
        if (conta > contaMax) {
            contaMax = conta;
            autoreMax = i->getAutore();
        }
        i++;
    }
    int somma = 0;
    // i stands at the end after the search and has to be reset before the summing pass.
    i = content.begin();
    while (true) {
        if (i == content.end()) break;
        if (i->getAutore() == autoreMax) somma = somma + i->getPrezzo();
        i++;
    }
    return somma;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) return -1;
    deque<int> prezzi;
    list<Album>::iterator it = content.begin();
    while (true) {
        if (it == content.end()) break;
        prezzi.push_back(it->getPrezzo());
        it++;
    }
    // bubble sort, stops when a pass swaps nothing
    int n = prezzi.size();
    while (true) {
        bool scambiato = false;
        int k = 0;
        while (true) {
            // Stops at the last adjacent pair, so k + 1 stays in range; with a single price no
            // comparison is made.
            if (k + 1 >= n) break;
            if (prezzi[k] > prezzi[k + 1]) {
                int tmp = prezzi[k];
                prezzi[k] = prezzi[k + 1];
                prezzi[k + 1] = tmp;
                scambiato = true;
            }
            k++;
        }
        if (!scambiato) break;
    }
    // n / 2 is the upper middle for an even n: sorted 10, 20, 30, 40 gives 30.
    return prezzi[n / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) return -1;
    int massimo = -1;
    list<Album>::iterator it = content.begin();
    while (true) {
        if (it == content.end()) break;
        // A title that occurs twice is walked twice with the same count, which leaves the maximum
        // unchanged.
        int c = cammino(content, it->getTitolo());
        if (c > massimo) massimo = c;
        it++;
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) return -1;
    return cammino(content, content.begin()->getTitolo());
}
