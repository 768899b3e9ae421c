/*
 * Answers four questions about the album list in content, each with -1 when the list is empty: the
 * total price of the author with the most albums, the price at sorted position n/2, the largest
 * number of titles reachable over links from any album, and the same number for the first album.
 * Each method works on its own from content and leaves it unchanged. Titles and links form a
 * graph, where an album is an arc from its title to its link.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) {
        return -1;
    }
    std::vector<std::string> autori;
    std::vector<int> prezzi;
    for (const Album& x : content) {
        autori.push_back(x.getAutore());
        prezzi.push_back(x.getPrezzo());
    }
    int conteggioMax = -1;
    int sommaMax = 0;
    // Each author is handled at the first index where the name occurs; later occurrences are
    // skipped, so the inner count can start at i.
    for (size_t i = 0; i < autori.size(); ++i) {
        bool giaVisto = false;
        for (size_t j = 0; j < i; ++j) {
            if (autori[j] == autori[i]) {
                giaVisto = true;
                break;
            }
        }
        if (giaVisto) {
            continue;
        }
        int conteggio = 0;
        int somma = 0;
        for (size_t j = i; j < autori.size(); ++j) {
            if (autori[j] == autori[i]) {
                conteggio++;
                somma += prezzi[j];
            }
        }
        // Strictly greater, so on a tie the author who appears first in the list keeps the lead.
        if (conteggio > conteggioMax) {
            conteggioMax = conteggio;
            sommaMax = somma;
        }
    }
    return sommaMax;
}

int ArchivioMusicale::metodo2() {
    if (content.size() == 0) {
        return -1;
    }
    // senza ordinare: il prezzo giusto ha meno di n/2+1 prezzi minori
    // e almeno n/2+1 prezzi minori o uguali
    int posizione = content.size() / 2;
    // For prices 5, 3, 9, 3 posizione is 2. Price 5 has 2 smaller and 3 smaller or equal, so 2 <=
    // 2 < 3 holds and 5 is returned; price 3 fails because 2 < 2 is false.
    for (const Album& x : content) {
        int minori = 0;
        int minoriUguali = 0;
        for (const Album& y : content) {
            if (y.getPrezzo() < x.getPrezzo()) {
                minori++;
            }
            if (y.getPrezzo() <= x.getPrezzo()) {
                minoriUguali++;
            }
        }
        if (minori <= posizione && posizione < minoriUguali) {
            return x.getPrezzo();
        }
    }
    return -1;
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    typedef std::multimap<std::string, std::string> Archi;
    typedef Archi::const_iterator ArcoIt;
    // tutti gli archi titolo -> link, ordinati per titolo
    Archi archi;
    for (std::list<Album>::const_iterator a = content.begin(); a != content.end(); ++a)
        archi.insert(std::make_pair(a->getTitolo(), a->getCollegamentoA()));
    int massimo = -1;
    // un titolo alla volta (upper_bound salta gli altri archi dello stesso titolo)
    for (ArcoIt t = archi.begin(); t != archi.end(); t = archi.upper_bound(t->first)) {
        std::set<std::string> trovati;
        std::queue<std::string> fronte;
        fronte.push(t->first);
        while (!fronte.empty()) {
            std::string qui = fronte.front();
            fronte.pop();
            std::pair<ArcoIt, ArcoIt> uscite = archi.equal_range(qui);
            // A link that no album has as title gives an empty range: it is counted but leads
            // nowhere. The starting title counts only if some link leads back to it.
            for (ArcoIt l = uscite.first; l != uscite.second; ++l)
                if (trovati.insert(l->second).second)
                    fronte.push(l->second);
        }
        int quanti = (int)trovati.size();
        if (quanti > massimo)
            massimo = quanti;
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.size() == 0) {
        return -1;
    }
    // a livelli: dal livello attuale calcolo il prossimo con i soli titoli nuovi
    std::set<std::string> raggiunti;
    std::set<std::string> livello;
    livello.insert(content.front().getTitolo());
    while (livello.size() > 0) {
        std::set<std::string> prossimo;
        for (const Album& x : content) {
            if (livello.count(x.getTitolo()) > 0 && raggiunti.count(x.getCollegamentoA()) == 0) {
                raggiunti.insert(x.getCollegamentoA());
                prossimo.insert(x.getCollegamentoA());
            }
        }
        // Ends with an empty level, since a title enters raggiunti once and cycles add nothing
        // new.
        livello = prossimo;
    }
    return raggiunti.size();
}
