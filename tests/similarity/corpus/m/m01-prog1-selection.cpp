/*
 * Each query copies what it needs from content into vectors and returns -1 if there is nothing to
 * copy. Author counts and price ordering are done with nested loops. The two reachability queries
 * pass parallel title and link vectors to one helper, which in turn searches its visited list
 * linearly for each candidate.
 */
#include "ArchivioMusicale.h"
#include <vector>
#include <string>

using namespace std;

// metodo1: prezzo totale degli album dell'autore che ha piu' album
int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    vector<string> autori;
    vector<int> prezzi;
    for (Album a : content) {
        autori.push_back(a.getAutore());
        prezzi.push_back(a.getPrezzo());
    }
    int n = autori.size();
    string autoreMigliore = "";
    int maxAlbum = -1;
    int i = 0;
    while (i < n) {
        int conta = 0;
        int j = 0;
        while (j < n) {
            // Also true when j equals i, so conta is at least 1.
            if (autori[j] == autori[i]) {
                conta = conta + 1;
            }
            j = j + 1;
        }
        // The strict test favours the first author among equals: for A, B, B, A both reach 2 and A
        // is kept.
        if (conta > maxAlbum) {
            maxAlbum = conta;
            autoreMigliore = autori[i];
        }
        i = i + 1;
    }
    // A second pass is needed because the best author is known only after the counts have been
    // compared.
    int totale = 0;
    for (int k = 0; k < n; k++) {
        if (autori[k] == autoreMigliore) {
            totale = totale + prezzi[k];
        }
    }
    return totale;
}

// metodo2: ordino i prezzi con il selection sort e prendo quello in posizione n/2
int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    vector<int> v;
    for (Album a : content) {
        v.push_back(a.getPrezzo());
    }
    int n = v.size();
    // The part before i is already sorted and holds the smallest prices. Prices 8, 2, 5 become 2,
    // 8, 5 and then 2, 5, 8, so v[3 / 2] is 5.
    for (int i = 0; i < n - 1; i++) {
        int posMin = i;
        for (int j = i + 1; j < n; j++) {
            if (v[j] < v[posMin]) {
                posMin = j;
            }
        }
        int temp = v[i];
        v[i] = v[posMin];
        v[posMin] = temp;
    }
    return v[n / 2];
}

// cerca una stringa in un vettore, restituisce true se c'e'
bool presente(vector<string> v, string s) {
    int i = 0;
    // The cast keeps the comparison between signed values.
    while (i < (int)v.size()) {
        if (v[i] == s) {
            return true;
        }
        i++;
    }
    return false;
}

// conta i titoli raggiungibili partendo da "partenza" seguendo i collegamenti
int contaRaggiungibili(vector<string> titoli, vector<string> collegamenti, string partenza) {
    // The result is the size of visitati, which receives link targets only. partenza appears there
    // only if some followed link names it.
    vector<string> visitati;
    vector<string> daVisitare;
    daVisitare.push_back(partenza);
    while (daVisitare.size() > 0) {
        string corrente = daVisitare[daVisitare.size() - 1];
        daVisitare.pop_back();
        // All positions are checked because more than one album can carry the current title.
        for (int i = 0; i < (int)titoli.size(); i++) {
            if (titoli[i] == corrente) {
                // Skipping known targets prevents duplicates in the count and stops the visit on
                // circular links.
                if (!presente(visitati, collegamenti[i])) {
                    visitati.push_back(collegamenti[i]);
                    daVisitare.push_back(collegamenti[i]);
                }
            }
        }
    }
    return visitati.size();
}

// metodo3: il massimo dei raggiungibili su tutti i titoli
int ArchivioMusicale::metodo3() {
    if (content.size() == 0) {
        return -1;
    }
    vector<string> titoli;
    vector<string> collegamenti;
    for (Album a : content) {
        titoli.push_back(a.getTitolo());
        collegamenti.push_back(a.getCollegamentoA());
    }
    // Any visit returns 0 or more, so -1 is replaced at the first title.
    int massimo = -1;
    for (int i = 0; i < (int)titoli.size(); i++) {
        int r = contaRaggiungibili(titoli, collegamenti, titoli[i]);
        if (r > massimo) {
            massimo = r;
        }
    }
    return massimo;
}

// metodo4: come il 3 ma solo dal titolo del primo album
int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    vector<string> titoli;
    vector<string> collegamenti;
    for (Album a : content) {
        titoli.push_back(a.getTitolo());
        collegamenti.push_back(a.getCollegamentoA());
    }
    // The first element comes from the first album in the list, since the copy loop preserves
    // order.
    return contaRaggiungibili(titoli, collegamenti, titoli[0]);
}
