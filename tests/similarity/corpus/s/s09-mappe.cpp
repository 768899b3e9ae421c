/*
 * Uses standard maps and sets to find the top author's spending, the middle price and the reach of
 * titles through links. Author counts and sums are gathered first, then the list is read again to
 * choose the winner. Link questions load a multimap once and run a stack-based walk over it, with
 * a new visited set for each start. -1 stands for an empty list.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <stack>
#include <string>

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> quanti;
    std::map<std::string, int> spesa;
    for (Album disco : content) {
        quanti[disco.getAutore()]++;
        spesa[disco.getAutore()] += disco.getPrezzo();
    }
    std::string vincitore;
    int massimo = 0;
    for (Album disco : content) {
        // Needs a strictly higher count, so the author listed earliest wins a tie: with A, B, B, A
        // both have two albums and A is chosen.
        if (quanti[disco.getAutore()] > massimo) {
            massimo = quanti[disco.getAutore()];
            vincitore = disco.getAutore();
        }
    }
    return spesa[vincitore];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::multiset<int> prezzi;
    for (Album disco : content) {
        // A multiset keeps equal prices as separate entries, so positions match those of a sorted
        // list.
        prezzi.insert(disco.getPrezzo());
    }
    int posizione = 0;
    int meta = (int)content.size() / 2;
    for (int p : prezzi) {
        // Position n/2 is the exact middle for an odd count and the upper of the two middle prices
        // for an even one.
        if (posizione == meta) {
            return p;
        }
        posizione++;
    }
    return -1;
}

// Quanti titoli diversi si raggiungono da "partenza" seguendo i collegamenti.
static int raggiungibili(std::multimap<std::string, std::string>& collegamenti,
                         std::string partenza) {
    std::set<std::string> visitati;
    std::stack<std::string> daFare;
    daFare.push(partenza);
    while (!daFare.empty()) {
        // A copy is needed, since the next line removes the element from the stack.
        std::string corrente = daFare.top();
        daFare.pop();
        auto intervallo = collegamenti.equal_range(corrente);
        for (auto i = intervallo.first; i != intervallo.second; i++) {
            // Checks the target only. The starting title is absent from visitati until some link
            // returns to it, so a single A->B gives 1 and a single A->A also gives 1.
            if (visitati.find(i->second) == visitati.end()) {
                visitati.insert(i->second);
                daFare.push(i->second);
            }
        }
    }
    return (int)visitati.size();
}

static std::multimap<std::string, std::string> leggiCollegamenti(std::list<Album>& lista) {
    std::multimap<std::string, std::string> collegamenti;
    for (Album disco : lista) {
        collegamenti.insert({disco.getTitolo(), disco.getCollegamentoA()});
    }
    return collegamenti;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    std::multimap<std::string, std::string> collegamenti = leggiCollegamenti(content);
    int migliore = 0;
    for (Album disco : content) {
        // The multimap is only read by the walk, so one copy serves every start.
        int quanti = raggiungibili(collegamenti, disco.getTitolo());
        if (quanti > migliore) {
            migliore = quanti;
        }
    }
    return migliore;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    std::multimap<std::string, std::string> collegamenti = leggiCollegamenti(content);
    // Starts from the first album in the list, so the result depends on the order of the archive.
    return raggiungibili(collegamenti, content.front().getTitolo());
}
