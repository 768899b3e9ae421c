/*
 * Answers four queries on content using plain loops and deques, with -1 for an empty archive. The
 * author query copies authors and prices side by side and counts by comparing all pairs; the price
 * query bubble sorts the prices and takes the middle one. The link queries rely on raggiungibili,
 * which counts the distinct titles reachable from a given title; one takes the maximum over the
 * albums, the other starts from the first.
 */
#include "ArchivioMusicale.h"

#include <deque>
#include <string>

using namespace std;

// Test 1
int ArchivioMusicale::metodo1() {
    if (content.size() != 0) {
        // Same index, same album: the sum at the end relies on autori and prezzi being filled
        // together.
        deque<string> autori;
        deque<int> prezzi;
        list<Album>::iterator p = content.begin();
        while (p != content.end()) {
            autori.push_back(p->getAutore());
            prezzi.push_back(p->getPrezzo());
            p++;
        }
        int n = autori.size();
        string migliore = "";
        int massimo = 0;
        int i = 0;
        while (i < n) {
            int quanti = 0;
            int j = 0;
            while (j < n) {
                if (autori[j] != autori[i]) {
                } else {
                    quanti = quanti + 1;
                }
                j = j + 1;
            }
            // The first author counts at least itself, so migliore is set on the first round.
            // Later ones need a strictly higher count, which leaves ties to the earlier author.
            if (quanti > massimo) {
                massimo = quanti;
                migliore = autori[i];
            }
            i = i + 1;
        }
        int somma = 0;
        i = 0;
        while (i < n) {
            if (autori[i] == migliore) {
                somma = somma + prezzi[i];
            }
            i = i + 1;
        }
        return somma;
    } else {
        return -1;
    }
}

// Test 2
int ArchivioMusicale::metodo2() {
    if (content.size() != 0) {
        deque<int> v;
        list<Album>::iterator p = content.begin();
        while (p != content.end()) {
            v.push_back(p->getPrezzo());
            p++;
        }
        // bubble sort
        int n = v.size();
        bool scambiato = true;
        // Prices 9, 4, 6 become 4, 6, 9 in the first pass; the second swaps nothing and ends the
        // loop, and v[1] = 6 is returned.
        while (scambiato) {
            scambiato = false;
            int k = 0;
            while (k < n - 1) {
                // Equal neighbours must not be swapped, or duplicate prices would keep scambiato
                // true forever.
                if (v[k] <= v[k + 1]) {
                    k = k + 1;
                } else {
                    int tmp = v[k];
                    v[k] = v[k + 1];
                    v[k + 1] = tmp;
                    scambiato = true;
                    k = k + 1;
                }
            }
        }
        return v[n / 2];
    } else {
        return -1;
    }
}

// conta i titoli raggiungibili partendo da "partenza"
int raggiungibili(list<Album>& albums, string partenza) {
    // visti is the result and daFare the work still to do. partenza goes only into daFare, so it
    // is counted just when a link leads back to it.
    deque<string> visti;
    deque<string> daFare;
    daFare.push_back(partenza);
    while (daFare.size() > 0) {
        // Taking from the back explores depth first. The order does not affect the count, because
        // visti admits a title once.
        string t = daFare[daFare.size() - 1];
        daFare.pop_back();
        list<Album>::iterator p = albums.begin();
        while (p != albums.end()) {
            // The scan does not stop at the first match, as several albums can have the same title
            // and different links.
            if (p->getTitolo() == t) {
                string dest = p->getCollegamentoA();
                bool trovato = false;
                int k = 0;
                while (k < (int)visti.size()) {
                    if (visti[k] == dest) {
                        trovato = true;
                    }
                    k++;
                }
                if (trovato) {
                } else {
                    visti.push_back(dest);
                    daFare.push_back(dest);
                }
            }
            p++;
        }
    }
    return visti.size();
}

// Test 3
int ArchivioMusicale::metodo3() {
    if (content.size() != 0) {
        int max = 0;
        list<Album>::iterator p = content.begin();
        while (p != content.end()) {
            int r = raggiungibili(content, p->getTitolo());
            if (r > max) {
                max = r;
            }
            p++;
        }
        return max;
    } else {
        return -1;
    }
}

// Test 4
int ArchivioMusicale::metodo4() {
    if (content.size() != 0) {
        return raggiungibili(content, content.front().getTitolo());
    } else {
        return -1;
    }
}
