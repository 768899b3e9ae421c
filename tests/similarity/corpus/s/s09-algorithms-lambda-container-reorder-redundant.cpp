/*
 * Answers the questions with ordered containers keyed by the title and author strings themselves.
 * Links go into a multimap from title to target, and a depth-first walk over it collects the
 * titles reached in a set. Author figures come from two maps filled in one pass, and the middle
 * price is read from a multiset that sorts on insertion. An empty archive gives -1.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <map>
#include <set>
#include <stack>
#include <string>
#include <vector>

// A multimap keeps one entry per album, so albums sharing a title pool their links.
static std::multimap<std::string, std::string> leggiCollegamenti(std::list<Album>& lista) {
    std::multimap<std::string, std::string> collegamenti;
    std::for_each(lista.begin(), lista.end(), [&](const Album& disco) {
        collegamenti.insert({disco.getTitolo(), disco.getCollegamentoA()});
    });
    return collegamenti;
}

// Quanti titoli diversi si raggiungono da "partenza" seguendo i collegamenti.
static int raggiungibili(std::multimap<std::string, std::string>& collegamenti,
                         std::string partenza) {
    std::stack<std::string, std::vector<std::string>> daFare;
    std::set<std::string> visitati;
    daFare.push(partenza);
    while (!daFare.empty()) {
        // Copied because pop destroys the element that top refers to.
        std::string corrente = daFare.top();
        daFare.pop();
        auto intervallo = collegamenti.equal_range(corrente);
        std::for_each(intervallo.first, intervallo.second, [&](const std::pair<const std::string, std::string>& arco) {
            // insert reports true only for a title not seen before, so cycles end and repeated
            // links count once. The start is not inserted beforehand and counts only if it is
            // reached again.
            if (visitati.insert(arco.second).second) {
                daFare.push(arco.second);
            }
        });
    }
    return (int)visitati.size();
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    std::multimap<std::string, std::string> collegamenti = leggiCollegamenti(content);
    int risultato = raggiungibili(collegamenti, content.front().getTitolo());
    if (risultato < 1) {
        risultato = 1;
    }
    return risultato;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    std::multimap<std::string, std::string> collegamenti = leggiCollegamenti(content);
    std::vector<int> valori;
    // Starting from album titles is enough, because a title that is only a target has no links and
    // would reach 0.
    std::transform(content.begin(), content.end(), std::back_inserter(valori),
                   [&](const Album& disco) { return raggiungibili(collegamenti, disco.getTitolo()); });
    // There is one value per album, so the vector is not empty here.
    return *std::max_element(valori.begin(), valori.end());
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::multiset<int> prezzi;
    for (Album disco : content) {
        prezzi.insert(disco.getPrezzo());
    }
    int meta = (int)content.size() / 2;
    if (meta >= (int)prezzi.size()) {
        return -1;
    }
    // Steps to the price at index n/2 in ascending order. Duplicates keep their own places: 5, 5,
    // 8 gives 5.
    return *std::next(prezzi.begin(), meta);
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::map<std::string, int> spesa;
    std::map<std::string, int> quanti;
    std::for_each(content.begin(), content.end(), [&](const Album& disco) {
        spesa[disco.getAutore()] += disco.getPrezzo();
        quanti[disco.getAutore()]++;
    });
    int massimo = 0;
    std::string vincitore;
    // Runs through the list, not the map, so that authors with equal counts are decided by who
    // comes first rather than by alphabet.
    for (Album disco : content) {
        if (quanti[disco.getAutore()] > massimo) {
            vincitore = disco.getAutore();
            massimo = quanti[disco.getAutore()];
        }
    }
    if (quanti.count(vincitore) == 0) {
        return 0;
    }
    return spesa[vincitore];
}
