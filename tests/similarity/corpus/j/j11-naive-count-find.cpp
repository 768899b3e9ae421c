/*
 * Answers the four album queries by brute force on vectors copied from the list, trading speed for
 * very little structure. Authors and prices, or titles and link targets, are kept in pairs of
 * vectors where one index stands for one album. Both link queries build the same pair and pass it
 * to contaRaggiunti, once per title or once for the first title. An empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    vector<string> autori;
    vector<int> prezzi;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        autori.push_back(it->getAutore());
        prezzi.push_back(it->getPrezzo());
    }
    string vincitore = "";
    int massimo = -1;
    for (size_t i = 0; i < autori.size(); i++) {
        // Counts over the full vector for each album, so the work grows with the square of the
        // list length; repeated authors are simply counted again.
        int quanti = count(autori.begin(), autori.end(), autori[i]);
        // For authors A, B, B, A the first A sets massimo to 2, and B's equal count does not
        // replace it, so the sum is A's.
        if (quanti > massimo) {
            massimo = quanti;
            vincitore = autori[i];
        }
    }
    int somma = 0;
    for (size_t i = 0; i < autori.size(); i++) {
        if (autori[i] == vincitore) {
            somma = somma + prezzi[i];
        }
    }
    return somma;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    vector<int> prezzi;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        prezzi.push_back(it->getPrezzo());
    }
    // bubble sort
    for (size_t i = 0; i < prezzi.size(); i++) {
        // Writing j + 1 < size - i avoids subtracting 1 from an unsigned value, and it leaves out
        // the last i elements, which earlier passes have already settled.
        for (size_t j = 0; j + 1 < prezzi.size() - i; j++) {
            if (prezzi[j] > prezzi[j + 1]) {
                int tmp = prezzi[j];
                prezzi[j] = prezzi[j + 1];
                prezzi[j + 1] = tmp;
            }
        }
    }
    // Prices 40, 10, 30, 20 sort to 10, 20, 30, 40 and index 2 gives 30.
    return prezzi[prezzi.size() / 2];
}

// Returns how many distinct titles can be reached by following links from inizio, which itself
// counts only when a link leads back to it.
int contaRaggiunti(vector<string>& titoli, vector<string>& collegamenti, string inizio) {
    vector<string> raggiunti;
    vector<string> daVisitare;
    daVisitare.push_back(inizio);
    while (!daVisitare.empty()) {
        string corrente = daVisitare.back();
        daVisitare.pop_back();
        for (size_t i = 0; i < titoli.size(); i++) {
            // There is no break on a match, because several albums may carry the same title and
            // each contributes its own target.
            if (titoli[i] == corrente) {
                if (find(raggiunti.begin(), raggiunti.end(), collegamenti[i]) == raggiunti.end()) {
                    // Recording the target at the moment it is queued means it cannot be queued a
                    // second time by a later album.
                    raggiunti.push_back(collegamenti[i]);
                    daVisitare.push_back(collegamenti[i]);
                }
            }
        }
    }
    return raggiunti.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    vector<string> titoli;
    vector<string> collegamenti;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        titoli.push_back(it->getTitolo());
        collegamenti.push_back(it->getCollegamentoA());
    }
    int massimo = -1;
    for (size_t i = 0; i < titoli.size(); i++) {
        int r = contaRaggiunti(titoli, collegamenti, titoli[i]);
        if (r > massimo) {
            massimo = r;
        }
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    vector<string> titoli;
    vector<string> collegamenti;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        titoli.push_back(it->getTitolo());
        collegamenti.push_back(it->getCollegamentoA());
    }
    // Index 0 is the first album in list order and exists because the empty case has already
    // returned.
    return contaRaggiunti(titoli, collegamenti, titoli[0]);
}
