/*
 * Works out four results from the album list using while loops, and returns -1 if the list is
 * empty. The first query compares each album's author with the whole list, and the second sorts a
 * copy of the prices. The other two share a search that keeps one vector of titles found and
 * another of titles to expand. Results are computed from scratch on each call.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// Esercizio d'esame: le quattro query sull'archivio musicale.

int ArchivioMusicale::metodo1() {
    if (content.size() == 0)
        return -1;

    string autoreMigliore = "";
    int maxAlbum = -1;

    list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        string autore = it->getAutore();
        int conta = 0;
        // The inner pass starts from the beginning again, so conta covers the whole list and
        // includes the current album.
        list<Album>::iterator it2 = content.begin();
        while (it2 != content.end()) {
            if (it2->getAutore() == autore)
                conta++;
            it2++;
        }
        // Only a larger count replaces the leader, so on a tie the author met first is kept.
        if (conta > maxAlbum) {
            maxAlbum = conta;
            autoreMigliore = autore;
        }
        it++;
    }

    int somma = 0;
    it = content.begin();
    while (it != content.end()) {
        if (it->getAutore() == autoreMigliore)
            somma = somma + it->getPrezzo();
        it++;
    }
    return somma;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0)
        return -1;

    // copio i prezzi in un vettore, cosi' la lista non cambia
    vector<int> prezzi;
    list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        prezzi.push_back(it->getPrezzo());
        it++;
    }

    // bubble sort
    int n = prezzi.size();
    int i = 0;
    // With a single price the condition is false at once and the vector stays as it is.
    while (i < n - 1) {
        int j = 0;
        // The last i places already hold the largest prices in order, so each pass leaves them
        // out.
        while (j < n - 1 - i) {
            if (prezzi[j] > prezzi[j + 1]) {
                int temp = prezzi[j];
                prezzi[j] = prezzi[j + 1];
                prezzi[j + 1] = temp;
            }
            j++;
        }
        i++;
    }

    // Integer division picks the exact middle of an odd count and the upper one of an even count:
    // 5 prices give index 2, and 4 prices also give index 2.
    return prezzi[n / 2];
}

// vero se il titolo e' gia' nel vettore dei visitati
static bool giaVisitato(vector<string>& visitati, string titolo) {
    int i = 0;
    while (i < (int)visitati.size()) {
        if (visitati[i] == titolo)
            return true;
        i++;
    }
    return false;
}

// conta i titoli raggiungibili partendo da "partenza" seguendo i collegamenti
static int contaRaggiungibili(list<Album>& albums, string partenza) {
    vector<string> visitati;
    vector<string> daEspandere;
    // partenza is queued but not put in visitati, so it counts only if a link returns to it.
    daEspandere.push_back(partenza);

    int k = 0;
    // The size is read again on each turn, because the body appends titles that must be expanded
    // too.
    while (k < (int)daEspandere.size()) {
        string corrente = daEspandere[k];
        list<Album>::iterator it = albums.begin();
        while (it != albums.end()) {
            if (it->getTitolo() == corrente) {
                string dest = it->getCollegamentoA();
                // Without this check two albums that link to each other would keep adding titles
                // forever. From A, with A to B and B to A, visitati ends as B, A and the count is
                // 2.
                if (!giaVisitato(visitati, dest)) {
                    visitati.push_back(dest);
                    daEspandere.push_back(dest);
                }
            }
            it++;
        }
        k++;
    }
    return visitati.size();
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0)
        return -1;

    int massimo = -1;
    list<Album>::iterator it = content.begin();
    while (it != content.end()) {
        // Albums with the same title repeat the same search, which costs time but cannot change
        // the maximum.
        int c = contaRaggiungibili(content, it->getTitolo());
        if (c > massimo)
            massimo = c;
        it++;
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0)
        return -1;
    return contaRaggiungibili(content, content.front().getTitolo());
}
