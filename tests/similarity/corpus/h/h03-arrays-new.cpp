#include "ArchivioMusicale.h"
#include <string>
using namespace std;

// metodo1: per ogni autore (alla sua prima comparsa) conto i suoi album
// e intanto sommo i prezzi
int ArchivioMusicale::metodo1() {
    int n = content.size();
    if (n == 0) {
        return -1;
    }
    string* autori = new string[n];
    int* prezzi = new int[n];
    int k = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); it++) {
        autori[k] = it->getAutore();
        prezzi[k] = it->getPrezzo();
        k++;
    }

    int maxAlbum = 0;
    int sommaMax = 0;
    for (int i = 0; i < n; i++) {
        // gia' visto prima? allora l'ho gia' contato
        bool visto = false;
        for (int j = 0; j < i; j++) {
            if (autori[j] == autori[i]) {
                visto = true;
            }
        }
        if (visto) {
            continue;
        }
        int quanti = 0;
        int somma = 0;
        for (int j = i; j < n; j++) {
            if (autori[j] == autori[i]) {
                quanti++;
                somma += prezzi[j];
            }
        }
        if (quanti > maxAlbum) {
            maxAlbum = quanti;
            sommaMax = somma;
        }
    }
    delete[] autori;
    delete[] prezzi;
    return sommaMax;
}

// metodo2: insertion sort su un array di prezzi
int ArchivioMusicale::metodo2() {
    int n = content.size();
    if (n == 0) {
        return -1;
    }
    int* v = new int[n];
    int k = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); it++) {
        v[k] = it->getPrezzo();
        k++;
    }
    for (int i = 1; i < n; i++) {
        int x = v[i];
        int j = i - 1;
        while (j >= 0 && v[j] > x) {
            v[j + 1] = v[j];
            j--;
        }
        v[j + 1] = x;
    }
    int ris = v[n / 2];
    delete[] v;
    return ris;
}

// cerca s fra i nodi, se non c'e' lo aggiunge; ritorna il numero del nodo
static int numeroNodo(string* nodi, int& nNodi, const string& s) {
    for (int i = 0; i < nNodi; i++) {
        if (nodi[i] == s) {
            return i;
        }
    }
    nodi[nNodi] = s;
    nNodi++;
    return nNodi - 1;
}

// visita in profondita' con una pila fatta da un array.
// tit[i] e lnk[i] sono i numeri dei nodi del titolo e del collegamento dell'album i
static int contaDa(int partenza, int* tit, int* lnk, int n, int nNodi) {
    bool* visitato = new bool[nNodi];
    for (int i = 0; i < nNodi; i++) {
        visitato[i] = false;
    }
    int* pila = new int[nNodi + 1];
    int cima = 0;
    pila[cima] = partenza;
    cima++;
    int contati = 0;
    while (cima > 0) {
        cima--;
        int t = pila[cima];
        for (int i = 0; i < n; i++) {
            if (tit[i] == t && !visitato[lnk[i]]) {
                visitato[lnk[i]] = true;
                contati++;
                pila[cima] = lnk[i];
                cima++;
            }
        }
    }
    delete[] visitato;
    delete[] pila;
    return contati;
}

// riempie tit e lnk, ritorna quanti nodi diversi ci sono
static int costruisci(list<Album>& lista, int* tit, int* lnk, string* nodi) {
    int nNodi = 0;
    int i = 0;
    for (list<Album>::iterator it = lista.begin(); it != lista.end(); it++) {
        tit[i] = numeroNodo(nodi, nNodi, it->getTitolo());
        lnk[i] = numeroNodo(nodi, nNodi, it->getCollegamentoA());
        i++;
    }
    return nNodi;
}

int ArchivioMusicale::metodo3() {
    int n = content.size();
    if (n == 0) {
        return -1;
    }
    int* tit = new int[n];
    int* lnk = new int[n];
    string* nodi = new string[2 * n];
    int nNodi = costruisci(content, tit, lnk, nodi);
    int massimo = -1;
    for (int i = 0; i < n; i++) {
        int c = contaDa(tit[i], tit, lnk, n, nNodi);
        if (c > massimo) {
            massimo = c;
        }
    }
    delete[] tit;
    delete[] lnk;
    delete[] nodi;
    return massimo;
}

int ArchivioMusicale::metodo4() {
    int n = content.size();
    if (n == 0) {
        return -1;
    }
    int* tit = new int[n];
    int* lnk = new int[n];
    string* nodi = new string[2 * n];
    int nNodi = costruisci(content, tit, lnk, nodi);
    int c = contaDa(tit[0], tit, lnk, n, nNodi);
    delete[] tit;
    delete[] lnk;
    delete[] nodi;
    return c;
}
