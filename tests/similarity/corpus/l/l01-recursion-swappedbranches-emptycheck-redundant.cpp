/*
 * Computes the album queries with the non-empty case first and -1 in the else branch. Each query
 * works on a vector copy of the list. The author query counts and then sums in two passes, and the
 * median query sorts the prices by insertion. For the link queries contaRaggiungibili seeds a
 * queue with the start title and hands it to esplora, which recurses along the queue while adding
 * to it and to the visited list.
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
    if (v.size() != lista.size()) {
        v.clear();
    }
    return v;
}

// dice se la stringa s e' gia' nell'elenco (ricorsiva)
static bool giaPresente(vector<string>& elenco, string s, int k) {
    // k is the position to test next, so callers pass 0 to search the whole list.
    if (k >= (int)elenco.size()) {
        return false;
    }
    if (elenco[k] == s) {
        return true;
    }
    return giaPresente(elenco, s, k + 1);
}

// espande il titolo in posizione "prossimo" della coda e poi passa al successivo
static void esplora(vector<Album>& album, vector<string>& visitati, vector<string>& daEsplorare,
                    int prossimo) {
    // The queue may have grown in the previous call, so its size is read anew. The recursion ends
    // when a title adds no entry and none is left waiting.
    if (prossimo >= (int)daEsplorare.size()) {
        return;
    }
    // A copy, since adding to daEsplorare below can move its strings.
    string corrente = daEsplorare[prossimo];
    int i = 0;
    while (i < (int)album.size()) {
        // The index must advance before continue, or the loop would stay on this album forever.
        if (album[i].getTitolo() != corrente) {
            i++;
            continue;
        }
        string destinazione = album[i].getCollegamentoA();
        // Skipping known targets bounds the recursion: one level per queue entry, plus the final
        // one that returns.
        if (giaPresente(visitati, destinazione, 0)) {
            // niente da fare
        } else {
            visitati.push_back(destinazione);
            daEsplorare.push_back(destinazione);
        }
        i++;
    }
    esplora(album, visitati, daEsplorare, prossimo + 1);
}

// conta i titoli che si raggiungono seguendo i collegamenti a partire da "partenza"
static int contaRaggiungibili(vector<Album>& album, string partenza) {
    vector<string> visitati;
    vector<string> daEsplorare;
    daEsplorare.push_back(partenza);
    esplora(album, visitati, daEsplorare, 0);
    // The start sits in the queue but not in visitati, so it is counted only when a link points to
    // it. A single album A linking to A gives 1, and one linking to B gives 1 as well.
    int risultato = visitati.size();
    if (risultato < 0) {
        risultato = 0;
    }
    return risultato;
}

int ArchivioMusicale::metodo1() {
    if (content.size() != 0) {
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
            // Equal counts leave the current leader in place, so with authors X, Y, Y, X the
            // winner is X.
            if (conta <= massimo) {
                // non cambia niente
            } else {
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
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    if (content.size() != 0) {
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
            // Stops at the first price not above the key, so equal prices are not moved. For 20,
            // 10 the key 10 shifts 20 right, j becomes -1, and the key lands at index 0.
            while (j >= 0 && prezzi[j] > chiave) {
                prezzi[j + 1] = prezzi[j];
                j--;
            }
            prezzi[j + 1] = chiave;
            i++;
        }
        int meta = prezzi.size() / 2;
        if (meta >= (int)prezzi.size()) {
            meta = prezzi.size() - 1;
        }
        return prezzi[meta];
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo3() {
    if (content.size() != 0) {
        vector<Album> album = copiaInVettore(content);
        int migliore = -1;
        int i = 0;
        while (i < (int)album.size()) {
            // Each call starts with fresh lists, so one album's search does not affect the next.
            int quanti = contaRaggiungibili(album, album[i].getTitolo());
            if (quanti > migliore) {
                migliore = quanti;
            }
            i++;
        }
        return migliore;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo4() {
    if (content.size() != 0) {
        vector<Album> album = copiaInVettore(content);
        // The copy keeps the list's order, so album[0] is the first album in the archive.
        return contaRaggiungibili(album, album[0].getTitolo());
    } else {
        return -1;
    }
}
