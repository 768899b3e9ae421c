// Esame di Programmazione - archivio musicale
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <iterator>
#include <string>
#include <vector>
using namespace std;

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    // per ogni autore: quanti album ha, dove compare la prima volta, quanto costano in tutto
    map<string, int> quanti;
    map<string, int> primo;
    map<string, int> spesa;
    int pos = 0;
    for (auto &al : content) {
        string aut = al.getAutore();
        if (quanti.count(aut) == 0) primo[aut] = pos;
        quanti[aut] += 1;
        spesa[aut] += al.getPrezzo();
        pos++;
    }

    /* a parita' di album vince chi e' comparso prima nella lista */
    string scelto;
    int maxAlbum = -1, maxPrimo = 0;
    for (auto &q : quanti) {
        int p = primo[q.first];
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

    multiset<int> prezzi; // il multiset li tiene gia' ordinati, anche i doppioni
    for (auto &al : content) prezzi.insert(al.getPrezzo());
    auto it = prezzi.begin();
    advance(it, prezzi.size() / 2);
    return *it;
}

/*
 * BFS: frontiera = titoli raggiunti all'ultimo passo,
 * prossima = quelli nuovi raggiunti da questi.
 * La partenza non va in visti (conta solo se ci si torna).
 */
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
                    if (visti.insert(c).second) prossima.push_back(c);
                }
            }
        }
        frontiera.swap(prossima);
    }
    return visti.size();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    int massimo = -1;
    set<string> fatti; // titoli gia' provati come partenza
    for (auto &al : content) {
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
