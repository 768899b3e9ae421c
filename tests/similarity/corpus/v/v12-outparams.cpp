/*
 * Answers the four album queries straight on the stored list, through static helpers that write
 * into a reference argument. Leader search and price sum work in sequence for the author query,
 * and a sorted vector gives the middle price. Both link queries rest on one queue-based walk over
 * titles. Each helper resets or recomputes its output, so callers may pass uninitialised ints and
 * reuse vectors.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

static void countOf(const std::list<Album>& albumes, const std::string& autor, int& out) {
    out = 0;
    for (const Album& x : albumes)
        if (x.getAutore() == autor) out++;
}

static void sumOf(const std::list<Album>& albumes, const std::string& autor, int& out) {
    out = 0;
    for (const Album& x : albumes)
        if (x.getAutore() == autor) out += x.getPrezzo();
}

// Recounts the author for each album, which is quadratic but needs no table. The strict comparison
// leaves a tie with the author met first; out stays untouched for an empty list, which metodo1
// rules out beforehand.
static void findLeader(const std::list<Album>& albumes, std::string& out) {
    int mejor = 0;
    for (const Album& x : albumes) {
        int c;
        countOf(albumes, x.getAutore(), c);
        if (c > mejor) {
            mejor = c;
            out = x.getAutore();
        }
    }
}

static void pricesOf(const std::list<Album>& albumes, std::vector<int>& out) {
    out.clear();
    for (const Album& x : albumes) out.push_back(x.getPrezzo());
    std::stable_sort(out.begin(), out.end());
}

static void linksOf(const std::list<Album>& albumes, const std::string& titulo, std::vector<std::string>& out) {
    out.clear();
    // Several albums may share a title, so one title can have several links, and a title without
    // an album has none.
    for (const Album& x : albumes)
        if (x.getTitolo() == titulo) out.push_back(x.getCollegamentoA());
}

static void reachOf(const std::list<Album>& albumes, const std::string& inicio, int& out) {
    std::vector<std::string> visitados;
    std::deque<std::string> cola;
    cola.push_back(inicio);
    std::vector<std::string> vecinos;
    while (!cola.empty()) {
        std::string actual = cola.front();
        cola.pop_front();
        linksOf(albumes, actual, vecinos);
        for (const std::string& v : vecinos) {
            // Checked before queueing, so a repeated or circular link adds nothing. With links A
            // to B, B to C and C to B, starting at A gives B and C, hence 2.
            if (std::count(visitados.begin(), visitados.end(), v) == 0) {
                visitados.push_back(v);
                cola.push_back(v);
            }
        }
    }
    out = static_cast<int>(visitados.size());
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::string lider;
    findLeader(content, lider);
    int total;
    sumOf(content, lider, total);
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> precios;
    pricesOf(content, precios);
    // Index n/2 stays in range because the list is not empty; for an even count it is the upper of
    // the two middle prices.
    return precios[precios.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    int maximo = -1;
    // A title shared by several albums is walked again, which costs time but cannot change the
    // maximum.
    for (const Album& x : content) {
        int r;
        reachOf(content, x.getTitolo(), r);
        maximo = std::max(maximo, r);
    }
    return maximo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    int r;
    reachOf(content, content.front().getTitolo(), r);
    return r;
}
