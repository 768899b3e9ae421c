#include "ArchivioMusicale.h"

#include <string>

using namespace std;

// numero massimo di album che il programma puo gestire
const int MAX = 500;

string titoli[MAX];
string collegamenti[MAX];
int numeroAlbum = 0;

// succ[i][k] = posizione del k-esimo album che ha come titolo il collegamento dell'album i
int succ[MAX][MAX];
int quantiSucc[MAX];
// codice[i] = posizione del primo album con lo stesso collegamento dell'album i
int codice[MAX];
bool visitato[MAX];
bool contato[MAX];

// copia titoli e collegamenti negli array e prepara le tabelle
void caricaArray(list<Album>& lista) {
    numeroAlbum = 0;
    for (list<Album>::iterator it = lista.begin(); it != lista.end(); it++) {
        titoli[numeroAlbum] = it->getTitolo();
        collegamenti[numeroAlbum] = it->getCollegamentoA();
        numeroAlbum++;
    }
    for (int i = 0; i < numeroAlbum; i++) {
        quantiSucc[i] = 0;
        for (int j = 0; j < numeroAlbum; j++) {
            if (titoli[j] == collegamenti[i]) {
                succ[i][quantiSucc[i]] = j;
                quantiSucc[i]++;
            }
        }
        codice[i] = i;
        for (int j = i - 1; j >= 0; j--) {
            if (collegamenti[j] == collegamenti[i]) {
                codice[i] = j;
            }
        }
    }
}

// visita ricorsiva degli album a partire dall'album numero i
void visita(int i) {
    visitato[i] = true;
    for (int k = 0; k < quantiSucc[i]; k++) {
        if (visitato[succ[i][k]] == false) {
            visita(succ[i][k]);
        }
    }
}

// conta i titoli diversi raggiunti partendo dal titolo dell'album numero p
int contaRaggiunti(int p) {
    for (int i = 0; i < numeroAlbum; i++) {
        visitato[i] = false;
        contato[i] = false;
    }
    // si parte da tutti gli album che hanno lo stesso titolo
    for (int i = 0; i < numeroAlbum; i++) {
        if (titoli[i] == titoli[p] && visitato[i] == false) {
            visita(i);
        }
    }
    int quanti = 0;
    for (int i = 0; i < numeroAlbum; i++) {
        if (visitato[i] && contato[codice[i]] == false) {
            contato[codice[i]] = true;
            quanti++;
        }
    }
    return quanti;
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    string autori[MAX];
    int prezzi[MAX];
    int conta[MAX];
    int n = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); it++) {
        autori[n] = it->getAutore();
        prezzi[n] = it->getPrezzo();
        n++;
    }
    for (int i = 0; i < n; i++) {
        conta[i] = 0;
        for (int j = 0; j < n; j++) {
            if (autori[j] == autori[i]) {
                conta[i]++;
            }
        }
    }
    int migliore = 0;
    for (int i = 1; i < n; i++) {
        if (conta[i] > conta[migliore]) {
            migliore = i;
        }
    }
    int somma = 0;
    for (int i = 0; i < n; i++) {
        if (autori[i] == autori[migliore]) {
            somma = somma + prezzi[i];
        }
    }
    return somma;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    int prezzi[MAX];
    int n = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); it++) {
        prezzi[n] = it->getPrezzo();
        n++;
    }
    // ordinamento per selezione
    for (int i = 0; i < n - 1; i++) {
        int posMin = i;
        for (int j = i + 1; j < n; j++) {
            if (prezzi[j] < prezzi[posMin]) {
                posMin = j;
            }
        }
        int temp = prezzi[i];
        prezzi[i] = prezzi[posMin];
        prezzi[posMin] = temp;
    }
    return prezzi[n / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    caricaArray(content);
    int massimo = -1;
    for (int i = 0; i < numeroAlbum; i++) {
        int c = contaRaggiunti(i);
        if (c > massimo) {
            massimo = c;
        }
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    caricaArray(content);
    return contaRaggiunti(0);
}
