/*
 * Answers the four album queries on vectors copied from the list, with assertions that check
 * intermediate results along the way. The link queries fill titoli and collegamenti in step and
 * hand both to contaRaggiungibili, which asks giaPresente before it records or stacks a link. The
 * price query sorts its own copy, so the list keeps its order. Without albums the answer is -1.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>
#include <cassert>

using namespace std;

// controlla se la stringa s e' gia' nel vettore v
bool giaPresente(vector<string> v, string s) {
    int i = 0;
    while (i < (int)v.size()) {
        // The index advances only on a mismatch, since the other branch leaves the function.
        if (v[i] != s) {
            i++;
        } else {
            return true;
        }
    }
    return false;
}

// conta i titoli che si raggiungono partendo da "partenza"
int contaRaggiungibili(vector<string> titoli, vector<string> collegamenti, string partenza) {
    // The loop below uses one index for both vectors, so a shorter collegamenti would be read past
    // its end.
    assert(titoli.size() == collegamenti.size());
    vector<string> visitati;
    vector<string> daVisitare;
    daVisitare.push_back(partenza);
    while (daVisitare.size() > 0) {
        string corrente = daVisitare[daVisitare.size() - 1];
        daVisitare.pop_back();
        for (int i = 0; i < (int)titoli.size(); i++) {
            // Only albums titled corrente contribute links, and there may be more than one of
            // them.
            if (titoli[i] != corrente)
                continue;
            // The link is recorded as soon as it is stacked, not when it is opened, so two albums
            // pointing to the same title stack it once.
            if (giaPresente(visitati, collegamenti[i]) == false) {
                visitati.push_back(collegamenti[i]);
                daVisitare.push_back(collegamenti[i]);
            }
        }
    }
    if (visitati.size() > titoli.size() + 1)
        return -1;
    return visitati.size();
}

int ArchivioMusicale::metodo1() {
    if (content.size() != 0) {
        vector<string> autori;
        vector<int> prezzi;
        for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
            autori.push_back(it->getAutore());
            prezzi.push_back(it->getPrezzo());
        }
        int n = autori.size();
        assert(n > 0);

        int massimo = -1;
        string autoreMassimo = "";
        int i = 0;
        while (i < n) {
            int conta = 0;
            int j = 0;
            while (j < n) {
                if (autori[j] == autori[i])
                    conta++;
                j++;
            }
            // An equal count changes nothing, so the author met first keeps a tie. The initial -1
            // lets the first author in, whose count is at least 1.
            if (conta <= massimo) {
                // niente da fare
            } else {
                massimo = conta;
                autoreMassimo = autori[i];
            }
            i++;
        }

        int somma = 0;
        int controllo = 0;
        for (int k = 0; k < n; k++) {
            if (autori[k] == autoreMassimo) {
                somma = somma + prezzi[k];
                controllo++;
            }
        }
        // controllo recounts the albums of the chosen author during the sum, so it must match the
        // count that made that author the leader.
        assert(controllo == massimo);
        return somma;
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    if (content.size() != 0) {
        vector<int> prezzi;
        for (list<Album>::iterator it = content.begin(); it != content.end(); it++)
            prezzi.push_back(it->getPrezzo());
        int n = prezzi.size();

        // bubble sort
        for (int i = 0; i < n - 1; i++) {
            bool scambiato = false;
            for (int j = 0; j < n - 1 - i; j++) {
                // Equal neighbours are left alone; swapping them would set scambiato on every pass
                // over repeated prices and defeat the early stop.
                if (!(prezzi[j] <= prezzi[j + 1])) {
                    int temp = prezzi[j];
                    prezzi[j] = prezzi[j + 1];
                    prezzi[j + 1] = temp;
                    scambiato = true;
                }
            }
            // A pass with no swap proves the whole vector is in order. For 10, 20, 30 the first
            // pass makes two comparisons and the loop ends.
            if (!scambiato)
                break;
        }
        for (int i = 1; i < n; i++)
            assert(prezzi[i - 1] <= prezzi[i]);
        // With n = 4 this reads index 2, the third smallest price.
        return prezzi[n / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.size() != 0) {
        vector<string> titoli;
        vector<string> collegamenti;
        for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
            titoli.push_back(it->getTitolo());
            collegamenti.push_back(it->getCollegamentoA());
        }

        int massimo = -1;
        for (int i = 0; i < (int)titoli.size(); i++) {
            // Each album's title is tried, repeated ones included; a repeat gives the same count
            // and cannot change the maximum.
            int quanti = contaRaggiungibili(titoli, collegamenti, titoli[i]);
            if (quanti > massimo)
                massimo = quanti;
        }
        return massimo;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (content.size() != 0) {
        vector<string> titoli;
        vector<string> collegamenti;
        for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
            titoli.push_back(it->getTitolo());
            collegamenti.push_back(it->getCollegamentoA());
        }
        // Index 0 exists because the list was found non-empty above.
        return contaRaggiungibili(titoli, collegamenti, titoli[0]);
    } else {
        return -1;
    }
}
