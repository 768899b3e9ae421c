/*
 * Computes the four archive results mostly by scanning the list directly instead of building a
 * graph. The author query sorts pairs and compares runs, the price query accumulates frequencies,
 * and the link queries share a breadth-first visit that looks through all albums for each title it
 * dequeues. An empty archive gives -1 before any of this starts.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <cassert>
#include <deque>
#include <map>
#include <queue>
#include <sstream>
#include <string>
#include <unordered_set>
#include <utility>

using namespace std;

// Query 1
// ordino le coppie (autore, indice) cosi' gli album dello stesso autore
// sono vicini; poi guardo un gruppo alla volta
int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    deque<pair<string, int>> coppie;
    auto indice = 0;
    for (const auto &alb : content)
        coppie.push_back({alb.getAutore(), indice++});
    // Pairs compare by author and then by index, so each group begins with that author's earliest
    // album.
    sort(coppie.begin(), coppie.end());
    assert(coppie.size() == content.size());

    string scelto;
    auto quantiScelto = 0, primoScelto = 0;
    size_t inizio = 0;
    while (inizio < coppie.size()) {
        auto fine = inizio;
        while (fine < coppie.size() && coppie[fine].first == coppie[inizio].first)
            fine++;
        auto quanti = (int)(fine - inizio);
        auto primo = coppie[inizio].second;
        // Groups arrive alphabetically, so a tie needs the index check to favour the author listed
        // first. For the list B, A, A, B, group A is taken with 2 albums and first index 1; B also
        // has 2 but starts at 0 and replaces it.
        if (!(quanti > quantiScelto || (quanti == quantiScelto && primo < primoScelto))) {
            inizio = fine;
            continue;
        }
        scelto = coppie[inizio].first;
        quantiScelto = quanti;
        primoScelto = primo;
        inizio = fine;
    }

    auto somma = 0;
    for (const auto &alb : content)
        if (alb.getAutore() == scelto)
            somma += alb.getPrezzo();
    return somma;
}

// Query 2
// conto quante volte compare ogni prezzo e scorro in ordine crescente
int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    map<int, int> frequenze;
    for (const auto &alb : content)
        frequenze[alb.getPrezzo()]++;
    auto meta = (int)content.size() / 2;
    auto contati = 0;
    for (auto &f : frequenze) {
        contati += f.second;
        // Sorted position `meta` falls in the first price whose running count exceeds it. Prices
        // 4, 4, 6, 8 give `meta` 2: the count is 2 after price 4, then 3 after 6, so 6 is
        // returned.
        if (contati > meta)
            return f.first;
    }
    // The counts add up to the archive size, which is greater than its half, so the loop has
    // already returned.
    assert(false);
    return -1;
}

// visita in ampiezza a partire da un titolo
static int ampiezza(list<Album> &archivio, const string &partenza) {
    unordered_set<string> visitati;
    queue<string> coda;
    ostringstream traccia;
    coda.push(partenza);
    while (!coda.empty()) {
        auto attuale = coda.front();
        coda.pop();
        traccia << attuale << " ";
        for (const auto &alb : archivio) {
            if (alb.getTitolo() != attuale)
                continue;
            auto dest = alb.getCollegamentoA();
            if (visitati.find(dest) != visitati.end())
                continue;
            // Recording the title when it is queued, not when it is dequeued, prevents duplicates
            // in the queue.
            visitati.insert(dest);
            coda.push(dest);
        }
    }
    return (int)visitati.size();
}

// Query 3
int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    unordered_set<string> provati;
    auto massimo = -1;
    for (const auto &alb : content) {
        // Albums with the same title give the same visit, so repeated titles are skipped.
        if (!provati.insert(alb.getTitolo()).second)
            continue;
        auto r = ampiezza(content, alb.getTitolo());
        if (r > massimo)
            massimo = r;
    }
    return massimo;
}

// Query 4
int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    auto primo = content.begin()->getTitolo();
    return ampiezza(content, primo);
}
