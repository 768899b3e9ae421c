/*
 * Answers the author, price and link queries with vectors copied from the album list, returning -1
 * when the list is empty. leggiCollegamenti fills titles and targets side by side, and
 * contaRaggiunti walks them together to count the titles reached from a start. The largest-reach
 * query repeats that walk for each title, while the first-album query does it once. The author and
 * price queries work on vectors of their own.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace std;

// titoli e collegamenti nello stesso ordine della lista
static void leggiCollegamenti(list<Album>& content, vector<string>& titoli,
                              vector<string>& collegamenti) {
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        titoli.push_back(it->getTitolo());
        collegamenti.push_back(it->getCollegamentoA());
    }
}

// Takes the newest pending title, scans the whole list for albums with that title, and queues
// their targets. With links A to B, A to C and B to A, starting at A finds B and C, then A through
// B, and returns 3. A start that nothing links back to is left out of the count.
int contaRaggiunti(vector<string>& titoli, vector<string>& collegamenti, string inizio) {
    vector<string> raggiunti;
    vector<string> daVisitare;
    daVisitare.push_back(inizio);
    while (!daVisitare.empty()) {
        string corrente = daVisitare.back();
        daVisitare.pop_back();
        // Both iterators advance together and only t is tested for the end, so the two vectors
        // must have equal length.
        for (vector<string>::iterator t = titoli.begin(), c = collegamenti.begin(); t != titoli.end();
             ++t, ++c) {
            if (*t == corrente) {
                // The linear search keeps raggiunti free of duplicates; its size is the result,
                // and titles already there are not queued again.
                if (find(raggiunti.begin(), raggiunti.end(), *c) == raggiunti.end()) {
                    raggiunti.push_back(*c);
                    daVisitare.push_back(*c);
                }
            }
        }
    }
    return raggiunti.size();
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        vector<string> autori;
        vector<int> prezzi;
        for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
            autori.push_back(it->getAutore());
            prezzi.push_back(it->getPrezzo());
        }
        // Captures autori by reference and recounts on each call, so the vector must be complete
        // before the first use.
        auto quanti = [&](const string& a) { return count(autori.begin(), autori.end(), a); };
        string vincitore = "";
        int massimo = -1;
        for (vector<string>::iterator a = autori.begin(); a != autori.end(); ++a) {
            int q = quanti(*a);
            // Only a strictly higher count replaces the winner, so a tie stays with the author
            // whose first album comes earlier.
            if (q > massimo) {
                massimo = q;
                vincitore = *a;
            }
        }
        int somma = 0;
        int controllo = 0;
        for (size_t i = 0; i < autori.size(); i++) {
            if (autori[i] == vincitore) {
                somma = somma + prezzi[i];
                controllo++;
            }
        }
        if (controllo != massimo) return -1;
        return somma;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        vector<int> prezzi;
        for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
            prezzi.push_back(it->getPrezzo());
        }
        // Swaps neighbours j and j + 1; the loop condition below guarantees that j + 1 is a valid
        // index.
        auto scambia = [&](size_t j) {
            int tmp = prezzi[j];
            prezzi[j] = prezzi[j + 1];
            prezzi[j + 1] = tmp;
        };
        for (size_t i = 0; i < prezzi.size(); i++) {
            // After i passes the i largest prices are already in their final places at the end, so
            // the comparison stops before them.
            for (size_t j = 0; j + 1 < prezzi.size() - i; j++) {
                if (prezzi[j] > prezzi[j + 1]) scambia(j);
            }
        }
        // Integer division picks index 1 of three prices and index 2 of four, the higher of the
        // middle two.
        return prezzi[prezzi.size() / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        vector<string> titoli;
        vector<string> collegamenti;
        leggiCollegamenti(content, titoli, collegamenti);
        int massimo = -1;
        for (vector<string>::iterator t = titoli.begin(); t != titoli.end(); ++t) {
            int r = contaRaggiunti(titoli, collegamenti, *t);
            if (r > massimo) {
                massimo = r;
            }
        }
        return massimo;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        vector<string> titoli;
        vector<string> collegamenti;
        leggiCollegamenti(content, titoli, collegamenti);
        if (titoli.size() != collegamenti.size()) return -1;
        return contaRaggiunti(titoli, collegamenti, titoli[0]);
    }
    return -1;
}
