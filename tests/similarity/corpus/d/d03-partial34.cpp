/*
 * Computes the archive's four figures mainly with explicit loops, returning -1 when there are no
 * albums. metodo1 recounts the list for each album to find the leading author, then sums that
 * author's prices, and metodo2 bubble sorts a copy of the prices to read the middle one. metodo3
 * and metodo4 rely on contaDa, which follows links with a stack of titles still to be looked at.
 */
#include "ArchivioMusicale.h"
#include <iostream>
#include <string>
#include <vector>
#include <unordered_set>
#include <algorithm>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    string autoreMax = "";
    int contMax = -1;
    list<Album>::iterator i = content.begin();
    while (i != content.end()) {
        string autore = i->getAutore();
        int cont = 0;
        list<Album>::iterator j = content.begin();
        while (j != content.end()) {
            if (j->getAutore() == autore) {
                cont = cont + 1;
            }
            j++;
        }
        // An equal count does not replace the leader, so the author listed first wins a tie.
        if (contMax < cont) {
            contMax = cont;
            autoreMax = autore;
        }
        i++;
    }
    int somma = 0;
    i = content.begin();
    while (i != content.end()) {
        if (i->getAutore() == autoreMax) {
            somma = somma + i->getPrezzo();
        }
        i++;
    }
    return somma;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    vector<int> prezzi;
    list<Album>::iterator i = content.begin();
    while (i != content.end()) {
        prezzi.push_back(i->getPrezzo());
        i++;
    }
    // bubble sort
    bool scambiato = true;
    while (scambiato) {
        scambiato = false;
        unsigned k = 0;
        // Comparing k + 1 with the size keeps the right-hand neighbour in range; a single price
        // makes no comparison and the outer loop ends after one pass.
        while (k + 1 < prezzi.size()) {
            if (prezzi[k] > prezzi[k + 1]) {
                int t = prezzi[k];
                prezzi[k] = prezzi[k + 1];
                prezzi[k + 1] = t;
                scambiato = true;
            }
            k++;
        }
    }
    return prezzi[prezzi.size() / 2];
}

static int contaDa(const list<Album> &archivio, const string &origine) {
    unordered_set<string> gia;
    vector<string> daVedere;
    daVedere.push_back(origine);
    while (!daVedere.empty()) {
        // Copied, not referenced, because pop_back destroys the element on the next line.
        const string ora = daVedere.back();
        daVedere.pop_back();
        for (list<Album>::const_iterator a = archivio.begin(); a != archivio.end(); ++a) {
            if (a->getTitolo() == ora) {
                const string dopo = a->getCollegamentoA();
                // Titles are marked when pushed, so circular links cannot push one again and
                // again. The origin is not marked at first: an album linking to its own title
                // counts 1.
                if (gia.find(dopo) != gia.end()) continue;
                gia.insert(dopo);
                daVedere.push_back(dopo);
            }
        }
    }
    return (int)gia.size();
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        int piuGrande = -1;
        // Repeated titles are counted again, which costs time but leaves the maximum unchanged.
        for (list<Album>::iterator a = content.begin(); a != content.end(); ++a)
            piuGrande = max(piuGrande, contaDa(content, a->getTitolo()));
        return piuGrande;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty())
        return contaDa(content, content.begin()->getTitolo());
    return -1;
}
