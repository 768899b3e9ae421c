/*
 * Gives the summed price for the author with the most albums, the middle price, and the number of
 * links reachable from any album or from the first one. It works with parallel vectors, linear
 * searches and a flag that stops each search at a match. contaRaggiungibili holds the link walk;
 * metodo3 calls it for each album and keeps the largest result, metodo4 calls it once. An empty
 * list returns -1 before anything is indexed.
 */
#include "ArchivioMusicale.h"
#include <vector>
#include <string>
using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    // The three vectors are parallel: index k is the same author in each, so they must always be
    // extended together.
    vector<string> autori;
    vector<int> conteggi;
    vector<int> somme;
    list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        bool trovato = false;
        unsigned int k = 0;
        while (k < autori.size() && !trovato) {
            if (autori[k] == it->getAutore()) {
                trovato = true;
            } else {
                // Advances only on a mismatch, so k stays on the match, or ends at the size, which
                // is where a new author is appended.
                k++;
            }
        }
        if (!trovato) {
            autori.push_back(it->getAutore());
            conteggi.push_back(0);
            somme.push_back(0);
        }
        conteggi[k] = conteggi[k] + 1;
        somme[k] = somme[k] + it->getPrezzo();
        it++;
    }
    unsigned int migliore = 0;
    unsigned int i = 1;
    while (i < autori.size()) {
        if (conteggi[i] > conteggi[migliore]) {
            migliore = i;
        }
        i++;
    }
    // For Al 10, Bo 4, Bo 5 the counts are 1 and 2, so migliore is 1 and the result is 9, although
    // Al's total is higher.
    return somme[migliore];
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    vector<int> prezzi;
    list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        prezzi.push_back(it->getPrezzo());
        it++;
    }
    // bubble sort come a lezione
    bool scambiato = true;
    // Repeats until a full pass makes no swap, which proves the order; a sorted vector costs one
    // pass.
    while (scambiato) {
        scambiato = false;
        unsigned int i = 0;
        while (i + 1 < prezzi.size()) {
            if (prezzi[i] > prezzi[i + 1]) {
                int tmp = prezzi[i];
                prezzi[i] = prezzi[i + 1];
                prezzi[i + 1] = tmp;
                scambiato = true;
            }
            i++;
        }
    }
    // An even number of prices yields the higher of the two middle ones, with no averaging.
    return prezzi[prezzi.size() / 2];
}

int contaRaggiungibili(list<Album>& albums, string partenza) {
    vector<string> visitati;
    vector<string> daVisitare;
    daVisitare.push_back(partenza);
    while (daVisitare.size() > 0) {
        string corrente = daVisitare.back();
        daVisitare.pop_back();
        list<Album>::iterator it = albums.begin();
        while (it != albums.end()) {
            // No break after a match: several albums may carry the same title, and each one's link
            // has to be followed.
            if (it->getTitolo() == corrente) {
                string destinazione = it->getCollegamentoA();
                bool trovato = false;
                unsigned int j = 0;
                while (j < visitati.size() && !trovato) {
                    if (visitati[j] == destinazione) {
                        trovato = true;
                    }
                    j++;
                }
                if (!trovato) {
                    // A link that matches no title is still counted; it is simply popped later and
                    // finds nothing to expand.
                    visitati.push_back(destinazione);
                    daVisitare.push_back(destinazione);
                }
            }
            it++;
        }
    }
    return visitati.size();
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    int massimo = -1;
    list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        int quanti = contaRaggiungibili(content, it->getTitolo());
        // On a non-empty list the first count is at least 1, since an album's own link is always
        // reached, so -1 does not survive the loop.
        if (quanti > massimo) {
            massimo = quanti;
        }
        it++;
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    return contaRaggiungibili(content, content.front().getTitolo());
}
