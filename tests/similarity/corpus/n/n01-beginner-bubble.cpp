/*
 * Copies the needed album fields into vectors and answers each query with plain loops over them.
 * For the link queries, titoli and collegamenti are parallel: the same index in both means the
 * same album. contaRaggiungibili walks these vectors with a stack and uses giaPresente to avoid
 * counting a title twice. Each query returns -1 if there are no albums.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>

using namespace std;

// controlla se la stringa s e' gia' nel vettore v
bool giaPresente(vector<string> v, string s) {
    int i = 0;
    while (i < (int)v.size()) {
        if (v[i] == s)
            return true;
        i++;
    }
    return false;
}

// conta i titoli che si raggiungono partendo da "partenza"
int contaRaggiungibili(vector<string> titoli, vector<string> collegamenti, string partenza) {
    vector<string> visitati;
    vector<string> daVisitare;
    daVisitare.push_back(partenza);
    while (daVisitare.size() > 0) {
        // The last element is taken, so the visit goes depth first; the copy must be made before
        // pop_back removes it.
        string corrente = daVisitare[daVisitare.size() - 1];
        daVisitare.pop_back();
        // The scan does not stop at the first match, because several albums may share a title and
        // each brings its own link.
        for (int i = 0; i < (int)titoli.size(); i++) {
            if (titoli[i] == corrente) {
                if (giaPresente(visitati, collegamenti[i]) == false) {
                    visitati.push_back(collegamenti[i]);
                    daVisitare.push_back(collegamenti[i]);
                }
            }
        }
    }
    // partenza was never added by itself: a title linking only to itself gives 1, through its own
    // link.
    return visitati.size();
}

int ArchivioMusicale::metodo1() {
    if (content.size() == 0)
        return -1;

    vector<string> autori;
    vector<int> prezzi;
    for (Album a : content) {
        autori.push_back(a.getAutore());
        prezzi.push_back(a.getPrezzo());
    }
    int n = autori.size();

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
        // Starting from -1 means the first author is always taken. Later authors need a strictly
        // higher count, so a tie stays with the earlier one.
        if (conta > massimo) {
            massimo = conta;
            autoreMassimo = autori[i];
        }
        i++;
    }

    int somma = 0;
    for (int k = 0; k < n; k++) {
        if (autori[k] == autoreMassimo)
            somma = somma + prezzi[k];
    }
    return somma;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0)
        return -1;

    vector<int> prezzi;
    for (Album a : content)
        prezzi.push_back(a.getPrezzo());
    int n = prezzi.size();

    // bubble sort
    for (int i = 0; i < n - 1; i++) {
        // After each outer pass the largest remaining price is at the end, so the range shrinks by
        // i. For 30, 10, 20 the first pass gives 10, 30, 20 and then 10, 20, 30. The bound also
        // keeps j + 1 inside the vector.
        for (int j = 0; j < n - 1 - i; j++) {
            if (prezzi[j] > prezzi[j + 1]) {
                int temp = prezzi[j];
                prezzi[j] = prezzi[j + 1];
                prezzi[j + 1] = temp;
            }
        }
    }
    return prezzi[n / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0)
        return -1;

    vector<string> titoli;
    vector<string> collegamenti;
    for (Album a : content) {
        titoli.push_back(a.getTitolo());
        collegamenti.push_back(a.getCollegamentoA());
    }

    int massimo = -1;
    for (int i = 0; i < (int)titoli.size(); i++) {
        int quanti = contaRaggiungibili(titoli, collegamenti, titoli[i]);
        if (quanti > massimo)
            massimo = quanti;
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0)
        return -1;

    vector<string> titoli;
    vector<string> collegamenti;
    for (Album a : content) {
        titoli.push_back(a.getTitolo());
        collegamenti.push_back(a.getCollegamentoA());
    }
    // The vectors were filled in list order, so index 0 is the first album.
    return contaRaggiungibili(titoli, collegamenti, titoli[0]);
}
