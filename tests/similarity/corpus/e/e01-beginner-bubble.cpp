#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// metodo1: for each album count how many albums have the same author,
// keep the best one (only if strictly more, so the first one wins a tie)
int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    std::string migliore = "";
    int massimo = -1;
    std::list<Album>::iterator i = content.begin();
    while (i != content.end()) {
        int quanti = 0;
        std::list<Album>::iterator j = content.begin();
        while (j != content.end()) {
            if (j->getAutore() == i->getAutore()) {
                quanti = quanti + 1;
            }
            j++;
        }
        if (quanti > massimo) {
            massimo = quanti;
            migliore = i->getAutore();
        }
        i++;
    }
    int somma = 0;
    i = content.begin();
    while (i != content.end()) {
        if (i->getAutore() == migliore) {
            somma = somma + i->getPrezzo();
        }
        i++;
    }
    return somma;
}

// metodo2: put the prices in a vector, bubble sort, take the one in the middle
int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    std::vector<int> prezzi;
    std::list<Album>::iterator i = content.begin();
    while (i != content.end()) {
        prezzi.push_back(i->getPrezzo());
        i++;
    }
    int n = prezzi.size();
    bool scambiato = true;
    while (scambiato) {
        scambiato = false;
        int k = 0;
        while (k < n - 1) {
            if (prezzi[k] > prezzi[k + 1]) {
                int tmp = prezzi[k];
                prezzi[k] = prezzi[k + 1];
                prezzi[k + 1] = tmp;
                scambiato = true;
            }
            k++;
        }
    }
    return prezzi[n / 2];
}

// true if the word is already in the vector
static bool giaVisto(std::vector<std::string>& visti, std::string parola) {
    int k = 0;
    while (k < (int)visti.size()) {
        if (visti[k] == parola) {
            return true;
        }
        k++;
    }
    return false;
}

// how many titles I can reach starting from partenza (partenza counts only
// if I come back to it). I keep a list of titles to look at (daFare).
static int raggiungibili(std::list<Album>& lista, std::string partenza) {
    std::vector<std::string> visti;
    std::vector<std::string> daFare;
    daFare.push_back(partenza);
    while (daFare.size() > 0) {
        std::string attuale = daFare[daFare.size() - 1];
        daFare.pop_back();
        std::list<Album>::iterator i = lista.begin();
        while (i != lista.end()) {
            if (i->getTitolo() == attuale) {
                std::string dove = i->getCollegamentoA();
                if (!giaVisto(visti, dove)) {
                    visti.push_back(dove);
                    daFare.push_back(dove);
                }
            }
            i++;
        }
    }
    return visti.size();
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    int risultato = -1;
    std::list<Album>::iterator i = content.begin();
    while (i != content.end()) {
        int r = raggiungibili(content, i->getTitolo());
        if (r > risultato) {
            risultato = r;
        }
        i++;
    }
    return risultato;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    return raggiungibili(content, content.front().getTitolo());
}
