#include "ArchivioMusicale.h"
#include <string>
#include <vector>
using namespace std;

// metodo1: prezzo totale dell'autore con piu album
int ArchivioMusicale::metodo1() {
    int quanti = content.size();
    if (quanti == 0) return -1;
    // copio autori e prezzi in due array, cosi posso usare gli indici
    string *nomi = new string[quanti];
    int *costi = new int[quanti];
    int pos = 0;
    list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        nomi[pos] = p->getAutore();
        costi[pos] = p->getPrezzo();
        pos++;
        p++;
    }
    int vincitore = 0;   // indice del primo album dell'autore vincente
    int record = 0;
    int a = 0;
    while (a < quanti) {
        int cnt = 0;
        int b = 0;
        while (b < quanti) {
            if (nomi[b] == nomi[a]) cnt++;
            b++;
        }
        if (cnt > record) {   // > e non >= cosi vince il primo
            record = cnt;
            vincitore = a;
        }
        a++;
    }
    int totale = 0;
    a = 0;
    while (a < quanti) {
        if (nomi[a] == nomi[vincitore]) totale = totale + costi[a];
        a++;
    }
    delete[] nomi;
    delete[] costi;
    return totale;
}

// metodo2: ordino i prezzi con il bubble sort e prendo quello a meta
int ArchivioMusicale::metodo2() {
    int quanti = content.size();
    if (quanti == 0) return -1;
    int *arr = new int[quanti];
    int pos = 0;
    list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        arr[pos] = p->getPrezzo();
        pos++;
        p++;
    }
    bool cambiato = true;
    int ultimo = quanti - 1;
    while (cambiato) {
        cambiato = false;
        int a = 0;
        while (a < ultimo) {
            if (arr[a] > arr[a + 1]) {
                int appoggio = arr[a];
                arr[a] = arr[a + 1];
                arr[a + 1] = appoggio;
                cambiato = true;
            }
            a++;
        }
        ultimo--;
    }
    int mediano = arr[quanti / 2];
    delete[] arr;
    return mediano;
}

// controlla se la stringa s e' gia nel vettore
bool contiene(vector<string> &elenco, string x) {
    int a = 0;
    while (a < (int)elenco.size()) {
        if (elenco[a] == x) return true;
        a++;
    }
    return false;
}

// quanti titoli diversi si raggiungono partendo da "inizio"
int contaRaggiunti(list<Album> &albums, string inizio) {
    vector<string> trovati;
    vector<string> daFare;
    daFare.push_back(inizio);
    while (daFare.size() > 0) {
        string adesso = daFare.back();
        daFare.pop_back();
        list<Album>::iterator p = albums.begin();
        while (p != albums.end()) {
            if (p->getTitolo() == adesso) {
                string verso = p->getCollegamentoA();
                if (!contiene(trovati, verso)) {
                    trovati.push_back(verso);
                    daFare.push_back(verso);
                }
            }
            p++;
        }
    }
    return trovati.size();
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) return -1;
    int top = 0;
    list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        int c = contaRaggiunti(content, p->getTitolo());
        if (c > top) top = c;
        p++;
    }
    return top;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) return -1;
    return contaRaggiunti(content, content.front().getTitolo());
}
