/*
 * Computes four results from the album list with hand-written iterator loops, or -1 if it is
 * empty: the total price of the most frequent author, the middle price, and two link counts. The
 * counts share raggiunti, a search with an explicit stack that metodo3 repeats from every album
 * and metodo4 runs once from the first.
 */
#include "ArchivioMusicale.h"
#include <iostream>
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
        int num = 0;
        for (list<Album>::iterator it2 = content.begin(); it2 != content.end(); it2++)
            if (it2->getAutore() == it->getAutore())
                num++;
        // Later albums by the same author only equal the count, so the strict test leaves the
        // first leader in place.
        if (num > numMax) {
            numMax = num;
            autMax = it->getAutore();
        }
    }
    int tot = 0;
    for (list<Album>::iterator it = content.begin(); it != content.end(); it++)
        if (it->getAutore() == autMax)
            tot += it->getPrezzo();
    return tot;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    list<Album> copia = content;
    // Sorting a copy keeps the album order that metodo1 and metodo4 depend on.
    copia.sort(confronta);
    int meta = copia.size() / 2;
    list<Album>::iterator it = copia.begin();
    for (int i = 0; i < meta; i++)
        it++;
    return it->getPrezzo();
}

int raggiunti(list<Album> &l, string titolo) {
    set<string> visti;
    stack<string> s;
    s.push(titolo);
    while (!s.empty()) {
        string t = s.top();
        s.pop();
        for (list<Album>::iterator it = l.begin(); it != l.end(); it++) {
            // A target is marked when pushed, not when popped, so it enters the stack once even if
            // several albums link to it, and cycles end.
            if (it->getTitolo() == t && visti.find(it->getCollegamentoA()) == visti.end()) {
                visti.insert(it->getCollegamentoA());
                s.push(it->getCollegamentoA());
            }
        }
    }
    return visti.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    int max = -1;
    for (list<Album>::iterator it = content.begin(); it != content.end(); it++) {
        int r = raggiunti(content, it->getTitolo());
        if (r > max)
            max = r;
    }
    return max;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return raggiunti(content, content.begin()->getTitolo());
}
