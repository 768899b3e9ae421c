/*
 * Splits the work into small passes over the album list: one counts albums per author, one sums
 * prices per author, and one turns links into a multimap. The public methods combine those
 * results. Link reach comes from a depth-first walk in which one helper owns the loop and another
 * expands a single title, both sharing the same visited set and stack. An empty list is turned
 * away with -1 before any pass runs.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <stack>
#include <string>

static std::map<std::string, int> contaPerAutore(std::list<Album>& elenco) {
    std::map<std::string, int> numero;
    for (auto it = elenco.begin(); it != elenco.end(); ++it) {
        // operator[] creates a missing author at 0, so the first album brings the count to 1.
        numero[it->getAutore()]++;
    }
    return numero;
}

static std::map<std::string, int> sommaPerAutore(std::list<Album>& elenco) {
    std::map<std::string, int> totale;
    for (auto it = elenco.begin(); it != elenco.end(); ++it) {
        totale[it->getAutore()] += it->getPrezzo();
    }
    return totale;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    auto numero = contaPerAutore(content);
    auto totale = sommaPerAutore(content);
    std::string primo;
    int record = 0;
    for (auto it = content.begin(); it != content.end(); ++it) {
        // Equal counts do not replace the leader. Walking the list in order therefore favours the
        // author met first.
        if (numero[it->getAutore()] > record) {
            record = numero[it->getAutore()];
            primo = it->getAutore();
        }
    }
    // Both maps were filled from the same list, so the winning author has an entry here too.
    return totale[primo];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::multiset<int> ordinati;
    for (auto it = content.begin(); it != content.end(); ++it) {
        ordinati.insert(it->getPrezzo());
    }
    int indice = 0;
    // For a non-empty list this is always below the number of prices, so the loop reaches it. Six
    // prices give index 3, the fourth smallest.
    int centro = (int)content.size() / 2;
    for (auto p = ordinati.begin(); p != ordinati.end(); ++p) {
        if (indice == centro) {
            return *p;
        }
        indice++;
    }
    return -1;
}

// Mette in pila i collegamenti di "titolo" non ancora visti.
static void espandi(std::multimap<std::string, std::string>& archi, const std::string& titolo,
                    std::set<std::string>& visti, std::stack<std::string>& pila) {
    // The range is empty for a title without outgoing links, and the walk simply goes on with the
    // stack.
    auto gamma = archi.equal_range(titolo);
    for (auto i = gamma.first; i != gamma.second; i++) {
        if (visti.find(i->second) == visti.end()) {
            // Recorded at the same moment as it is pushed, so no title enters the stack twice
            // through links.
            visti.insert(i->second);
            pila.push(i->second);
        }
    }
}

// Quanti titoli diversi si raggiungono da "inizio" seguendo i collegamenti.
static int contaRaggiunti(std::multimap<std::string, std::string>& archi, std::string inizio) {
    std::set<std::string> visti;
    std::stack<std::string> pila;
    // The start goes on the stack but not into visti, so it is counted only when a cycle leads
    // back to it.
    pila.push(inizio);
    while (!pila.empty()) {
        // auto makes a copy here. espandi still reads the title after pop has destroyed the
        // stack's own element.
        auto adesso = pila.top();
        pila.pop();
        espandi(archi, adesso, visti, pila);
    }
    return (int)visti.size();
}

static std::multimap<std::string, std::string> leggiArchi(std::list<Album>& elenco) {
    std::multimap<std::string, std::string> archi;
    for (auto it = elenco.begin(); it != elenco.end(); ++it) {
        archi.insert({it->getTitolo(), it->getCollegamentoA()});
    }
    return archi;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    auto archi = leggiArchi(content);
    int massimo = 0;
    for (auto it = content.begin(); it != content.end(); ++it) {
        // Albums with the same title repeat the same walk and give the same count, which leaves
        // the maximum unchanged.
        int n = contaRaggiunti(archi, it->getTitolo());
        if (n > massimo) {
            massimo = n;
        }
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    auto archi = leggiArchi(content);
    return contaRaggiunti(archi, content.front().getTitolo());
}
