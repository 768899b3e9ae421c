/*
 * Runs four queries on the album archive with plain loops over a vector copy of the list. The
 * author query counts each album's author over the whole vector, then adds up the winner's prices.
 * The median query uses an insertion sort, and both link queries rely on contaRaggiungibili, which
 * searches breadth first. When the list is empty the result is -1.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// copio la lista in un vettore cosi' posso usare gli indici
static vector<Album> copiaInVettore(list<Album>& lista) {
    vector<Album> v;
    list<Album>::iterator it = lista.begin();
    while (it != lista.end()) {
        v.push_back(*it);
        it++;
    }
    return v;
}

// dice se la stringa s e' gia' nell'elenco
static bool giaPresente(vector<string>& elenco, string s) {
    int k = 0;
    while (k < (int)elenco.size()) {
        if (elenco[k] == s) {
            return true;
        }
        k++;
    }
    return false;
}

// conta i titoli che si raggiungono seguendo i collegamenti a partire da "partenza"
static int contaRaggiungibili(vector<Album>& album, string partenza) {
    vector<string> visitati;
    vector<string> daEsplorare;
    daEsplorare.push_back(partenza);
    // Marks the head of the queue. Entries stay in daEsplorare and the index moves past them, so
    // titles are expanded in the order they were found.
    int prossimo = 0;
    while (prossimo < (int)daEsplorare.size()) {
        // Copied, because the push_back below may move the vector's elements.
        string corrente = daEsplorare[prossimo];
        prossimo++;
        int i = 0;
        while (i < (int)album.size()) {
            if (album[i].getTitolo() == corrente) {
                string destinazione = album[i].getCollegamentoA();
                // Checked against the targets, not the start, so the start title counts once if
                // some link leads back to it. It may then be expanded a second time, which adds
                // nothing new.
                if (!giaPresente(visitati, destinazione)) {
                    visitati.push_back(destinazione);
                    daEsplorare.push_back(destinazione);
                }
            }
            i++;
        }
    }
    return visitati.size();
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    vector<Album> album = copiaInVettore(content);
    int n = album.size();
    string autoreMigliore = "";
    int massimo = 0;
    int i = 0;
    while (i < n) {
        int conta = 0;
        int j = 0;
        while (j < n) {
            if (album[j].getAutore() == album[i].getAutore()) {
                conta++;
            }
            j++;
        }
        // An author seen again reaches the same count and changes nothing; between tied authors
        // the first in the list wins.
        if (conta > massimo) {
            massimo = conta;
            autoreMigliore = album[i].getAutore();
        }
        i++;
    }
    int somma = 0;
    i = 0;
    while (i < n) {
        if (album[i].getAutore() == autoreMigliore) {
            somma = somma + album[i].getPrezzo();
        }
        i++;
    }
    return somma;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    vector<Album> album = copiaInVettore(content);
    vector<int> prezzi;
    int i = 0;
    while (i < (int)album.size()) {
        prezzi.push_back(album[i].getPrezzo());
        i++;
    }
    // ordinamento per inserimento
    i = 1;
    while (i < (int)prezzi.size()) {
        int chiave = prezzi[i];
        int j = i - 1;
        // j >= 0 must come first, or prezzi[-1] would be read when the key is the smallest so far.
        // With 30, 10, 20 the key 10 shifts 30, then 20 shifts 30, giving 10, 20, 30.
        while (j >= 0 && prezzi[j] > chiave) {
            prezzi[j + 1] = prezzi[j];
            j--;
        }
        prezzi[j + 1] = chiave;
        i++;
    }
    // Three prices give index 1, four give index 2, the upper of the two middle ones.
    return prezzi[prezzi.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    vector<Album> album = copiaInVettore(content);
    // Any count is at least 0, so the first album already replaces -1.
    int migliore = -1;
    int i = 0;
    while (i < (int)album.size()) {
        int quanti = contaRaggiungibili(album, album[i].getTitolo());
        if (quanti > migliore) {
            migliore = quanti;
        }
        i++;
    }
    return migliore;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    vector<Album> album = copiaInVettore(content);
    return contaRaggiungibili(album, album[0].getTitolo());
}
