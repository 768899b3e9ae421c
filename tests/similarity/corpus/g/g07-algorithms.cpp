/*
 * Computes four results from the album list with standard algorithms, or -1 if it is empty: the
 * total price of the most frequent author, the price in the middle of the sorted order, and two
 * counts of titles reachable by links. Both counts come from raggiunti, called for every album in
 * metodo3 and for the first one in metodo4.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <iostream>
#include <numeric>
#include <set>
#include <stack>
#include <string>

using namespace std;

// ordinamento per prezzo, come visto a lezione
bool confronta(const Album &a1, const Album &a2) {
    if (a1.getPrezzo() != a2.getPrezzo())
        return a1.getPrezzo() < a2.getPrezzo();
    return a1.getTipo() < a2.getTipo();
}

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    string autMax;
    int numMax = -1;
    for (list<Album>::iterator it = content.begin(); it != content.end(); it++) {
        string aut = it->getAutore();
        int num = count_if(content.begin(), content.end(),
                           [&aut](const Album &a) { return a.getAutore() == aut; });
        // Only a strictly larger count replaces the leader, so the earliest author wins a tie.
        if (num > numMax) {
            numMax = num;
            autMax = aut;
        }
    }
    return accumulate(content.begin(), content.end(), 0, [&autMax](int tot, const Album &a) {
        return a.getAutore() == autMax ? tot + a.getPrezzo() : tot;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    list<Album> copia = content;
    copia.sort(confronta);
    list<Album>::iterator it = copia.begin();
    // Four albums give index 2, the upper of the two middle prices.
    advance(it, copia.size() / 2);
    return it->getPrezzo();
}

int raggiunti(list<Album> &l, string titolo) {
    // The start is not entered here, so it counts only if a link leads back: A to B gives 1, A to
    // B to A gives 2.
    set<string> visti;
    stack<string> s;
    s.push(titolo);
    while (!s.empty()) {
        string t = s.top();
        s.pop();
        for_each(l.begin(), l.end(), [&](const Album &a) {
            if (a.getTitolo() == t && visti.find(a.getCollegamentoA()) == visti.end()) {
                visti.insert(a.getCollegamentoA());
                s.push(a.getCollegamentoA());
            }
        });
    }
    return visti.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    int max = -1;
    for (list<Album>::iterator it = content.begin(); it != content.end(); it++)
        max = std::max(max, raggiunti(content, it->getTitolo()));
    return max;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return raggiunti(content, content.begin()->getTitolo());
}
