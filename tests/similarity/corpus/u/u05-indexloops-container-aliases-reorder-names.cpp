/*
 * Finds the leading author's total, the middle price and two reach counts by copying the albums
 * into a deque, which allows the index access that these while loops use. numeroRaggiunti does the
 * link walk for metodo3 and metodo4 with one deque as a stack and another for the links already
 * met. Each method checks for an empty list first and returns -1, so indexing element 0 afterwards
 * is valid.
 */
#include "ArchivioMusicale.h"
#include <deque>
#include <string>
using namespace std;

typedef deque<Album> Elenco;
typedef deque<string> Nomi;

int numeroRaggiunti(Elenco& dischi, string inizio) {
    Nomi daVedere;
    Nomi visti;
    daVedere.push_back(inizio);
    while (daVedere.size() > 0) {
        // Taking from the back makes the visit depth first. The order does not affect the count,
        // as each new link is expanded in the end.
        string attuale = daVedere.back();
        daVedere.pop_back();
        unsigned int i = 0;
        while (i < dischi.size()) {
            if (dischi[i].getTitolo() == attuale) {
                string meta = dischi[i].getCollegamentoA();
                unsigned int j = 0;
                bool trovato = false;
                // Only trovato matters after this loop; j has already moved past a match.
                while (!trovato && j < visti.size()) {
                    if (visti[j] == meta) {
                        trovato = true;
                    }
                    j++;
                }
                // Stored in both deques at once, so a link waiting to be expanded already counts
                // as seen and is not queued twice.
                if (!trovato) {
                    daVedere.push_back(meta);
                    visti.push_back(meta);
                }
            }
            i++;
        }
    }
    return visti.size();
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    Elenco dischi(content.begin(), content.end());
    return numeroRaggiunti(dischi, dischi[0].getTitolo());
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    Elenco dischi(content.begin(), content.end());
    // Below any possible count, so the first album always sets it, even if it reaches just itself.
    int record = -1;
    unsigned int i = 0;
    while (i < dischi.size()) {
        int n = numeroRaggiunti(dischi, dischi[i].getTitolo());
        if (n > record) {
            record = n;
        }
        i++;
    }
    return record;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    Elenco dischi(content.begin(), content.end());
    deque<int> costi;
    unsigned int i = 0;
    while (i < dischi.size()) {
        costi.push_back(dischi[i].getPrezzo());
        i++;
    }
    bool scambio = true;
    while (scambio) {
        scambio = false;
        unsigned int k = 0;
        // Written as k + 1 rather than size minus 1, which would wrap round on an empty deque
        // because the size is unsigned.
        while (k + 1 < costi.size()) {
            // Equal prices must not swap, or scambio would be set on every pass and the outer loop
            // would not end.
            if (costi[k] > costi[k + 1]) {
                int t = costi[k];
                costi[k] = costi[k + 1];
                costi[k + 1] = t;
                scambio = true;
            }
            k++;
        }
    }
    return costi[costi.size() / 2];
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    Elenco dischi(content.begin(), content.end());
    Nomi cantanti;
    deque<int> quanti;
    deque<int> soldi;
    unsigned int i = 0;
    while (i < dischi.size()) {
        unsigned int k = 0;
        bool trovato = false;
        while (!trovato && k < cantanti.size()) {
            if (cantanti[k] == dischi[i].getAutore()) {
                trovato = true;
            } else {
                k++;
            }
        }
        // When no match is found k equals the old size, which is the index these three push_back
        // calls fill. The deques must grow together.
        if (!trovato) {
            cantanti.push_back(dischi[i].getAutore());
            quanti.push_back(0);
            soldi.push_back(0);
        }
        quanti[k] = quanti[k] + 1;
        soldi[k] = soldi[k] + dischi[i].getPrezzo();
        i++;
    }
    unsigned int capo = 0;
    unsigned int c = 1;
    while (c < cantanti.size()) {
        // A tie keeps the lower index, meaning the author who appears first in the list.
        if (quanti[c] > quanti[capo]) {
            capo = c;
        }
        c++;
    }
    return soldi[capo];
}
