/*
 * Implements the four queries with plain loops over vectors copied from content. For the link
 * queries, titles and links go into two parallel vectors, where index i refers to the same album
 * in both, and a shared helper counts what can be reached. An empty archive makes each query
 * return -1.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

using namespace std;

// conta i titoli raggiungibili partendo da "partenza" seguendo i collegamenti
int contaRaggiungibili(vector<string> titoli, vector<string> collegamenti, string partenza);

// metodo1: prezzo totale degli album dell'autore che ha piu' album
int ArchivioMusicale::metodo1() {
    if (content.size() != 0) {
        vector<int> prezzi;
        vector<string> autori;
        for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
            prezzi.push_back(it->getPrezzo());
            autori.push_back(it->getAutore());
        }
        int n = autori.size();
        // Starting below any possible count guarantees that the first author is accepted.
        int maxAlbum = -1;
        string autoreMigliore = "";
        int i = 0;
        while (i < n) {
            int j = 0;
            int conta = 0;
            // Recounts the author at i over the whole vector, so the work grows with the square of
            // n. For authors A, B, A the counts are 2, 1, 2.
            while (j < n) {
                if (autori[j] == autori[i]) {
                    conta = conta + 1;
                }
                j = j + 1;
            }
            // An equal count does not replace the current choice, so a tie goes to the author
            // found first.
            if (conta > maxAlbum) {
                autoreMigliore = autori[i];
                maxAlbum = conta;
            }
            i = i + 1;
        }
        int controllo = 0;
        int totale = 0;
        for (int k = 0; k < n; k++) {
            if (autori[k] == autoreMigliore) {
                totale = totale + prezzi[k];
                controllo++;
            }
        }
        if (controllo != maxAlbum) {
            return -1;
        }
        return totale;
    } else {
        return -1;
    }
}

// metodo2: ordino i prezzi con il selection sort e prendo quello in posizione n/2
int ArchivioMusicale::metodo2() {
    if (content.size() != 0) {
        vector<int> v;
        for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
            v.push_back(it->getPrezzo());
        }
        int n = v.size();
        // After step i, positions 0 to i hold the smallest prices in order. For 9, 4, 7 the vector
        // becomes 4, 9, 7 and then 4, 7, 9, and position 3/2 = 1 gives 7. The last element needs
        // no pass of its own.
        for (int i = 0; i < n - 1; i++) {
            int posMin = i;
            for (int j = i + 1; j < n; j++) {
                if (v[j] < v[posMin]) {
                    posMin = j;
                }
            }
            if (posMin != i) {
                int temp = v[i];
                v[i] = v[posMin];
                v[posMin] = temp;
            }
        }
        int meta = n / 2;
        if (meta >= n) {
            meta = n - 1;
        }
        return v[meta];
    } else {
        return -1;
    }
}

// metodo4: come il 3 ma solo dal titolo del primo album
int ArchivioMusicale::metodo4() {
    if (content.size() != 0) {
        vector<string> collegamenti;
        vector<string> titoli;
        for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
            collegamenti.push_back(it->getCollegamentoA());
            titoli.push_back(it->getTitolo());
        }
        // titoli[0] exists because the empty case takes the other branch, and it is the first
        // album's title because the vector is filled in list order.
        return contaRaggiungibili(titoli, collegamenti, titoli[0]);
    } else {
        return -1;
    }
}

// metodo3: il massimo dei raggiungibili su tutti i titoli
int ArchivioMusicale::metodo3() {
    if (content.size() != 0) {
        vector<string> collegamenti;
        vector<string> titoli;
        for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
            collegamenti.push_back(it->getCollegamentoA());
            titoli.push_back(it->getTitolo());
        }
        int massimo = -1;
        for (int i = 0; i < (int)titoli.size(); i++) {
            // Each start gets a fresh visit with its own visited list. Repeated titles are visited
            // again, which costs time but cannot change the maximum.
            int r = contaRaggiungibili(titoli, collegamenti, titoli[i]);
            if (r > massimo) {
                massimo = r;
            }
        }
        return massimo;
    } else {
        return -1;
    }
}

// cerca una stringa in un vettore, restituisce true se c'e'
bool presente(vector<string> v, string s) {
    int i = 0;
    while (i < (int)v.size()) {
        if (v[i] == s) {
            return true;
        }
        i++;
    }
    return false;
}

// The two vectors must have the same length and order, since collegamenti[i] is read for a match
// at titoli[i]. The starting title is not put in visitati, so it counts only if a link returns to
// it.
int contaRaggiungibili(vector<string> titoli, vector<string> collegamenti, string partenza) {
    vector<string> daVisitare;
    vector<string> visitati;
    string traccia = "";
    daVisitare.push_back(partenza);
    while (daVisitare.size() > 0) {
        // Takes the last element, so the visit goes depth-first; the order does not affect the
        // final count.
        string corrente = daVisitare[daVisitare.size() - 1];
        daVisitare.pop_back();
        traccia = traccia + corrente + ";";
        // The scan continues after a match because several albums may share a title, each with its
        // own link.
        for (int i = 0; i < (int)titoli.size(); i++) {
            if (titoli[i] == corrente) {
                // Without this check a cycle such as A->B, B->A would keep refilling daVisitare.
                if (!presente(visitati, collegamenti[i])) {
                    visitati.push_back(collegamenti[i]);
                    daVisitare.push_back(collegamenti[i]);
                }
            }
        }
    }
    return visitati.size();
}
