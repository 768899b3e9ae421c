/*
 * Answers four queries with nested passes over the album list and plain vectors, giving -1 when
 * the list is empty. The author query counts albums for each entry and then sums the prices of the
 * winner, while the price query sorts a copy of the prices. Both link queries use one helper that
 * follows links from a title and counts the different titles it arrives at.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.size() == 0)
        return -1;

    // Starts below any real count, so the first album always sets the leader.
    int maxDischi = -1;
    string autorePrimo = "";
    string registro = "";

    auto p = content.begin();
    while (p != content.end()) {
        int quanti = 0;
        string chi = p->getAutore();
        auto q = content.begin();
        while (q != content.end()) {
            if (q->getAutore() == chi)
                quanti++;
            q++;
        }
        assert(quanti >= 1);
        // With equal counts the earlier author stays, since only a larger count replaces it.
        if (quanti > maxDischi) {
            autorePrimo = chi;
            maxDischi = quanti;
            registro += chi + " ";
        }
        p++;
    }

    int totale = 0;
    p = content.begin();
    while (p != content.end()) {
        if (p->getAutore() == autorePrimo)
            totale = totale + p->getPrezzo();
        p++;
    }
    if (totale < 0)
        totale = totale + 0;
    return totale;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0)
        return -1;

    vector<int> costi;
    auto p = content.begin();
    while (p != content.end()) {
        costi.push_back(p->getPrezzo());
        p++;
    }

    int n = costi.size();
    int a = 0;
    while (a < n - 1) {
        int b = 0;
        // After each pass the largest remaining price sits at the end, so the next pass can stop
        // one place sooner.
        while (b < n - 1 - a) {
            if (costi[b] > costi[b + 1]) {
                int t = costi[b + 1];
                costi[b + 1] = costi[b];
                costi[b] = t;
            }
            b++;
        }
        a++;
    }
    assert(n > 0);
    // For an even count this is the upper middle: 6, 1, 4, 3 sorts to 1, 3, 4, 6 and gives 4.
    return costi[n / 2];
}

static int quantiRaggiunti(list<Album>& archivio, string inizio) {
    // Entries are never removed; pos moves along and separates expanded titles from waiting ones.
    vector<string> coda;
    vector<string> trovati;
    coda.push_back(inizio);

    int pos = 0;
    while (pos < (int)coda.size()) {
        // A copy, because the push_back below may move the strings in coda.
        string ora = coda[pos];
        auto p = archivio.begin();
        while (p != archivio.end()) {
            if (p->getTitolo() == ora) {
                string verso = p->getCollegamentoA();
                // Each target enters both vectors at most once, so the loop ends even when links
                // form a circle. The start enters trovati only if some link leads back to it.
                if (find(trovati.begin(), trovati.end(), verso) == trovati.end()) {
                    trovati.push_back(verso);
                    coda.push_back(verso);
                }
            }
            p++;
        }
        pos++;
    }
    return trovati.size();
}

int ArchivioMusicale::metodo3() {
    if (content.size() == 0)
        return -1;

    int record = -1;
    auto p = content.begin();
    while (p != content.end()) {
        int r = quantiRaggiunti(content, p->getTitolo());
        if (r > record)
            record = r;
        p++;
    }
    // Holds because each start title belongs to an album, whose own link is counted.
    assert(record >= 1);
    return record;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0)
        return -1;
    string primo = content.front().getTitolo();
    return quantiRaggiunti(content, primo);
}
