/*
 * Obtains the author total from a multimap of list positions, the middle price from a heap, and
 * link counts by sweeping the album list until a fixed point. The sweep returns the set of reached
 * titles, and the two link queries use only its size. Each query returns -1 for an empty list.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // author -> positions of their albums
    multimap<string, int> where;
    vector<int> price;
    int pos = 0;
    for (const Album& a : content) {
        where.insert({a.getAutore(), pos++});
        price.push_back(a.getPrezzo());
    }
    int bestCount = 0, bestFirst = 0, bestSum = 0;
    for (auto it = where.begin(); it != where.end();) {
        auto last = where.upper_bound(it->first);
        int count = (int)distance(it, last);
        int first = it->second;  // equal keys keep insertion order
        int sum = 0;
        // This inner loop also moves `it` to the next author, so `count` and `first` have to be
        // read before it runs.
        for (; it != last; ++it) sum += price[it->second];
        // Authors come in alphabetical order, so on equal counts the smaller first position
        // decides for the one listed earlier.
        if (count > bestCount || (count == bestCount && first < bestFirst)) {
            bestCount = count;
            bestFirst = first;
            bestSum = sum;
        }
    }
    return bestSum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    vector<int> heap;
    for (const Album& a : content) heap.push_back(a.getPrezzo());
    make_heap(heap.begin(), heap.end());
    // drop the largest ones until the one at n/2 is on top
    size_t drop = heap.size() - 1 - heap.size() / 2;
    // Each step removes the current maximum. Four prices 9, 3, 7, 5 give drop = 4 - 1 - 2 = 1: 9
    // goes and 7 is on top.
    for (size_t i = 0; i < drop; i++) {
        pop_heap(heap.begin(), heap.end());
        heap.pop_back();
    }
    return heap.front();
}

// ripete il giro sulla lista finche' l'insieme dei titoli raggiunti non cambia
static set<string> raggiunti(const list<Album>& lista, const string& origine) {
    set<string> ris;
    bool cambiato = true;
    while (cambiato) {
        cambiato = false;
        for (const Album& a : lista) {
            string da = a.getTitolo();
            if (da == origine || ris.count(da) > 0) {
                // An album placed before the one that reaches its title needs another sweep. For
                // B->C, A->B from A, the first sweep adds B, the second C, and the third adds
                // nothing and ends the loop.
                if (ris.insert(a.getCollegamentoA()).second) cambiato = true;
            }
        }
    }
    return ris;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    set<string> origini;
    for (const Album& a : content) origini.insert(a.getTitolo());
    size_t top = 0;
    for (const string& o : origini) top = max(top, raggiunti(content, o).size());
    return (int)top;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    set<string> r = raggiunti(content, content.front().getTitolo());
    return (int)r.size();
}
