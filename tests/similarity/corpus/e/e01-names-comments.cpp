#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// Query 1: author with the most albums (a tie goes to whoever came first),
// then add up that author's prices
int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    std::string autoreTop = "";
    int maxAlbum = -1;
    std::list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        int cont = 0;
        std::list<Album>::iterator q = content.begin();
        while (q != content.end()) {
            if (q->getAutore() == p->getAutore()) {
                cont = cont + 1;
            }
            q++;
        }
        if (cont > maxAlbum) {
            maxAlbum = cont;
            autoreTop = p->getAutore();
        }
        p++;
    }
    int totale = 0;
    p = content.begin();
    while (p != content.end()) {
        if (p->getAutore() == autoreTop) {
            totale = totale + p->getPrezzo();
        }
        p++;
    }
    return totale;
}

// Query 2: copy prices, sort them (bubble sort), return element n/2
int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    std::vector<int> valori;
    std::list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        valori.push_back(p->getPrezzo());
        p++;
    }
    int quanti = valori.size();
    bool cambiato = true;
    while (cambiato) {
        cambiato = false;
        int x = 0;
        while (x < quanti - 1) {
            if (valori[x] > valori[x + 1]) {
                int aux = valori[x];
                valori[x] = valori[x + 1];
                valori[x + 1] = aux;
                cambiato = true;
            }
            x++;
        }
    }
    return valori[quanti / 2];
}

// is titolo already in elenco?
static bool presente(std::vector<std::string>& elenco, std::string titolo) {
    int x = 0;
    while (x < (int)elenco.size()) {
        if (elenco[x] == titolo) {
            return true;
        }
        x++;
    }
    return false;
}

// counts the titles reachable from inizio following the links
// (a stack of titles still to process)
static int contaRaggiunti(std::list<Album>& archivio, std::string inizio) {
    std::vector<std::string> trovati;
    std::vector<std::string> pila;
    pila.push_back(inizio);
    while (pila.size() > 0) {
        std::string corrente = pila[pila.size() - 1];
        pila.pop_back();
        std::list<Album>::iterator p = archivio.begin();
        while (p != archivio.end()) {
            if (p->getTitolo() == corrente) {
                std::string link = p->getCollegamentoA();
                if (!presente(trovati, link)) {
                    trovati.push_back(link);
                    pila.push_back(link);
                }
            }
            p++;
        }
    }
    return trovati.size();
}

// Query 3: best count over all the albums
int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    int best = -1;
    std::list<Album>::iterator p = content.begin();
    while (p != content.end()) {
        int c = contaRaggiunti(content, p->getTitolo());
        if (c > best) {
            best = c;
        }
        p++;
    }
    return best;
}

// Query 4: same as 3 but only from the first album
int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    return contaRaggiunti(content, content.front().getTitolo());
}
