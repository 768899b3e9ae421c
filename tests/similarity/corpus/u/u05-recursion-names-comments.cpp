/*
 * Obtains the top author's total, the middle price and two reach counts, using recursion for the
 * name search, the sort and the link visit. cercaNome serves both the author table and the visited
 * list, and its "absent" answer is the vector's length. quantiDa starts each visit with an empty
 * list of visited links, so the counts in metodo3 do not affect one another.
 */
#include "ArchivioMusicale.h"
#include <vector>
#include <string>
using namespace std;

// cerca il nome nel vettore a partire da k, ritorna la posizione o la lunghezza
unsigned int cercaNome(vector<string>& nomi, string nome, unsigned int k) {
    // Also ends the recursion on an empty vector, where the result 0 equals its size.
    if (k >= nomi.size()) {
        return k;
    }
    if (nomi[k] == nome) {
        return k;
    }
    return cercaNome(nomi, nome, k + 1);
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    vector<string> artisti;
    vector<int> numeri;
    vector<int> totali;
    list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        unsigned int k = cercaNome(artisti, p->getAutore(), 0);
        // The length means the author is new, and the push_back calls then make k a valid index in
        // all three vectors.
        if (k == artisti.size()) {
            artisti.push_back(p->getAutore());
            numeri.push_back(0);
            totali.push_back(0);
        }
        numeri[k] = numeri[k] + 1;
        totali[k] = totali[k] + p->getPrezzo();
        p++;
    }
    unsigned int primo = 0;
    unsigned int j = 1;
    while (j < artisti.size()) {
        // Strict comparison: with counts 1, 3, 3 primo becomes 1 and stays there.
        if (numeri[j] > numeri[primo]) {
            primo = j;
        }
        j++;
    }
    return totali[primo];
}

// una passata di bubble sort, poi si richiama finche' scambia qualcosa
void ordina(vector<int>& valori) {
    bool cambiato = false;
    unsigned int j = 0;
    while (j + 1 < valori.size()) {
        if (valori[j] > valori[j + 1]) {
            int aux = valori[j];
            valori[j] = valori[j + 1];
            valori[j + 1] = aux;
            cambiato = true;
        }
        j++;
    }
    // For 3, 2, 1 the passes leave 2, 1, 3 and then 1, 2, 3; a third call swaps nothing and stops.
    // The depth therefore grows with the number of passes.
    if (cambiato) {
        ordina(valori);
    }
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    vector<int> valori;
    list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        valori.push_back(p->getPrezzo());
        p++;
    }
    ordina(valori);
    // Needs the sorted order from ordina; with six prices it takes index 3, the fourth smallest.
    return valori[valori.size() / 2];
}

// visita in profondita': segna ogni collegamento nuovo e lo espande subito
void visita(list<Album>& albums, string titolo, vector<string>& visti) {
    list<Album>::iterator p = albums.begin();
    while (p != albums.end()) {
        if (p->getTitolo() == titolo) {
            string arrivo = p->getCollegamentoA();
            if (cercaNome(visti, arrivo, 0) == visti.size()) {
                // Must come before the recursive call, otherwise two albums linking to each other
                // would recurse without end. visti is one vector shared by all levels.
                visti.push_back(arrivo);
                visita(albums, arrivo, visti);
            }
        }
        p++;
    }
}

int quantiDa(list<Album>& albums, string inizio) {
    vector<string> visti;
    visita(albums, inizio, visti);
    // The starting title was never added by hand, so it is included only when some reached album
    // links to it.
    return visti.size();
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    int max = -1;
    list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        int n = quantiDa(content, p->getTitolo());
        if (n > max) {
            max = n;
        }
        p++;
    }
    return max;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    return quantiDa(content, content.front().getTitolo());
}
