/*
 * Answers the four album queries on a vector copy of the list, with static helpers that hand
 * results back through a reference. The author query finds the leader by repeated counting and
 * then sums that author's prices; the price query walks a sorted list to its middle. The link
 * queries share one breadth-first walk, run from each album's title or from the first one alone.
 * An empty archive gives -1 before a helper runs.
 */
#include "ArchivioMusicale.h"

#include <list>
#include <string>
#include <vector>

static void tally(const std::vector<Album>& discos, const std::string& quien, int& out) {
    // Reset here because leaderOf passes an uninitialised int; money and alcance likewise set
    // their result themselves.
    out = 0;
    for (size_t i = 0; i < discos.size(); i++)
        if (discos[i].getAutore() == quien) out++;
}

static void money(const std::vector<Album>& discos, const std::string& quien, int& out) {
    out = 0;
    for (size_t i = 0; i < discos.size(); i++)
        if (discos[i].getAutore() == quien) out += discos[i].getPrezzo();
}

static void leaderOf(const std::vector<Album>& discos, std::string& out) {
    int top = 0;
    for (size_t i = 0; i < discos.size(); i++) {
        int c;
        tally(discos, discos[i].getAutore(), c);
        // Skipping equal counts keeps the author who appears first. The first album has a count of
        // at least 1, so out is set whenever discos is not empty.
        if (c <= top) continue;
        top = c;
        out = discos[i].getAutore();
    }
}

static void sortedPrices(const std::vector<Album>& discos, std::list<int>& out) {
    out.clear();
    for (size_t i = 0; i < discos.size(); i++) out.push_back(discos[i].getPrezzo());
    out.sort();
}

static void targetsOf(const std::vector<Album>& discos, const std::string& tit, std::list<std::string>& out) {
    out.clear();
    for (size_t i = 0; i < discos.size(); i++)
        if (discos[i].getTitolo() == tit) out.push_back(discos[i].getCollegamentoA());
}

static void alcance(const std::vector<Album>& discos, const std::string& desde, int& out) {
    std::list<std::string> vistos;
    std::list<std::string> pendientes;
    pendientes.push_back(desde);
    std::list<std::string> vec;
    while (!pendientes.empty()) {
        // Copied, since pop_front destroys the element it came from.
        std::string ahora = pendientes.front();
        pendientes.pop_front();
        // Clears vec before filling it, so links of the previous title do not leak into this
        // round.
        targetsOf(discos, ahora, vec);
        for (const std::string& v : vec) {
            bool nuevo = true;
            for (const std::string& w : vistos)
                if (w == v) nuevo = false;
            if (!nuevo) continue;
            // Marked when queued, not when taken out, so a title enters vistos once and cycles
            // end. The starting title counts only if some link leads to it.
            vistos.push_back(v);
            pendientes.push_back(v);
        }
    }
    out = static_cast<int>(vistos.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<Album> discos(content.begin(), content.end());
    std::string lider;
    leaderOf(discos, lider);
    int suma;
    money(discos, lider, suma);
    return suma;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<Album> discos(content.begin(), content.end());
    std::list<int> precios;
    sortedPrices(discos, precios);
    std::list<int>::iterator m = precios.begin();
    // Advances n/2 steps from the smallest price: 4 prices take 2 steps to the third, 5 prices
    // take 2 to the true middle.
    for (size_t i = 0; i < precios.size() / 2; i++) ++m;
    return *m;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    std::vector<Album> discos(content.begin(), content.end());
    int mayor = -1;
    for (size_t i = 0; i < discos.size(); i++) {
        int r;
        alcance(discos, discos[i].getTitolo(), r);
        if (r > mayor) mayor = r;
    }
    return mayor;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    std::vector<Album> discos(content.begin(), content.end());
    int r;
    alcance(discos, discos[0].getTitolo(), r);
    return r;
}
