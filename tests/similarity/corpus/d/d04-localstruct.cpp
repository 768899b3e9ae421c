/*
 * Answers the archive queries with two small structs that carry the working state, and -1 for an
 * empty list. In metodo1 a Registro is fed one album at a time and then asked for the leading
 * author, whose total it already holds. metodo2 takes the middle of a multiset of prices. metodo3
 * and metodo4 call a Livelli object like a function to count the titles reachable from a start.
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

    struct Registro {
        map<string, int> quanti;     // autore -> numero di album
        map<string, int> primo;      // autore -> posizione del primo album
        map<string, int> spesa;      // autore -> somma dei prezzi

        void segna(const string &aut, int prezzo, int pos) {
            // Must precede the increment, which creates the key and would make the author look
            // already seen.
            if (quanti.count(aut) == 0) primo[aut] = pos;
            quanti[aut] += 1;
            spesa[aut] += prezzo;
        }

        // Call it once all albums are recorded. The stored position settles ties, since the map
        // goes through authors by name and not by list order.
        string scelto() {
            string s;
            int maxAlbum = -1, maxPrimo = 0;
            for (auto &q : quanti) {
                int p = primo[q.first];
                if (q.second > maxAlbum || (q.second == maxAlbum && p < maxPrimo)) {
                    s = q.first;
                    maxAlbum = q.second;
                    maxPrimo = p;
                }
            }
            return s;
        }
    };

    Registro r;
    int pos = 0;
    for (auto &al : content) {
        r.segna(al.getAutore(), al.getPrezzo(), pos);
        pos++;
    }
    return r.spesa[r.scelto()];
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
struct Livelli {
    // Refers to the caller's list without copying it, so the list must outlive the object.
    list<Album> &albums;

    int operator()(string partenza) {
        // Local to the call, so one object can be used for many starts without counts carrying
        // over.
        set<string> visti;
        vector<string> frontiera, prossima;
        frontiera.push_back(partenza);

        while (!frontiera.empty()) {
            prossima.clear();
            for (auto &t : frontiera) {
                for (auto &al : albums) {
                    if (al.getTitolo() == t) {
                        string c = al.getCollegamentoA();
                        // Only a title inserted for the first time goes to the next level, so
                        // cycles run out.
                        if (visti.insert(c).second) prossima.push_back(c);
                    }
                }
            }
            frontiera.swap(prossima);
        }
        return visti.size();
    }
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    Livelli livelli{content};
    int massimo = -1;
    set<string> fatti;
    for (auto &al : content) {
        if (fatti.count(al.getTitolo())) continue;
        fatti.insert(al.getTitolo());
        int r = livelli(al.getTitolo());
        if (r > massimo) massimo = r;
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Livelli livelli{content};
    return livelli(content.front().getTitolo());
}
