/*
 * Computes the four archive figures with sorted maps and sets, and -1 for an empty list. metodo1
 * gathers count, first position and spending per author in one pass, then chooses among the
 * authors; metodo2 reads the middle of a multiset of prices. metodo3 and metodo4 call livelli,
 * which replaces one frontier of titles with the next until no new title appears.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <iterator>
#include <string>
#include <vector>
using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    map<string, int> quanti;     // autore -> numero di album
    map<string, int> primo;      // autore -> posizione del primo album
    map<string, int> spesa;      // autore -> somma dei prezzi
    int pos = 0;
    for (auto &al : content) {
        string aut = al.getAutore();
        if (quanti.count(aut) == 0) primo[aut] = pos;
        quanti[aut] += 1;
        spesa[aut] += al.getPrezzo();
        pos++;
    }

    string scelto;
    int maxAlbum = -1, maxPrimo = 0;
    for (auto &q : quanti) {
        int p = primo[q.first];
        // The map runs in alphabetical order, so ties need the stored position. If Zed is at 0 and
        // Abe at 1 with one album each, Abe is taken first and then replaced by Zed, as 0 < 1.
        if (q.second > maxAlbum || (q.second == maxAlbum && p < maxPrimo)) {
            scelto = q.first;
            maxAlbum = q.second;
            maxPrimo = p;
        }
    }
    return spesa[scelto];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    multiset<int> prezzi;
    for (auto &al : content) prezzi.insert(al.getPrezzo());
    auto it = prezzi.begin();
    advance(it, prezzi.size() / 2);
    return *it;
}

// visita in ampiezza, un livello alla volta
static int livelli(list<Album> &albums, string partenza) {
    set<string> visti;
    vector<string> frontiera, prossima;
    frontiera.push_back(partenza);

    while (!frontiera.empty()) {
        prossima.clear();
        for (auto &t : frontiera) {
            for (auto &al : albums) {
                if (al.getTitolo() == t) {
                    string c = al.getCollegamentoA();
                    // New titles go to a separate vector because growing frontiera would
                    // invalidate the loop over it.
                    if (visti.insert(c).second) prossima.push_back(c);
                }
            }
        }
        // The old frontier ends up in prossima and is cleared at the next round.
        frontiera.swap(prossima);
    }
    return visti.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    int massimo = -1;
    set<string> fatti;
    for (auto &al : content) {
        // A title already tried would give the same count.
        if (fatti.count(al.getTitolo())) continue;
        fatti.insert(al.getTitolo());
        int r = livelli(content, al.getTitolo());
        if (r > massimo) massimo = r;
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return livelli(content, content.front().getTitolo());
}
