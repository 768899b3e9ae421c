/*
 * Computes the link queries with graph structs local to each method, and the author and price
 * queries with a shared statistics struct filled in one pass. Both graphs map a title to its
 * outgoing links and use the same depth-first visit, which gathers distinct titles in a set owned
 * by the caller. The statistics keep authors in order of appearance next to hash maps, because the
 * maps alone have no dependable order for settling ties. Every method returns -1 on an empty
 * archive before building its structure.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>

using namespace std;

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    // Grafo dei collegamenti: per ogni titolo, i titoli a cui porta.
    struct Grafo {
        unordered_map<string, deque<string>> archi;
        // operator[] creates the list on the first link of a title; later albums with the same
        // title extend it.
        void aggiungiArco(const string& da, const string& a) { archi[da].push_back(a); }
        void visita(const string& nodo, set<string>& visitati) const {
            auto trovato = archi.find(nodo);
            if (trovato == archi.end()) {
                return;
            }
            for (size_t i = 0; i < trovato->second.size(); i++) {
                const auto& vicino = trovato->second[i];
                if (visitati.count(vicino) == 0) {
                    // The title is recorded before its own links are followed, so a cycle meets it
                    // as already visited and stops.
                    visitati.insert(vicino);
                    visita(vicino, visitati);
                }
            }
        }
        int raggiungibili(const string& partenza) const {
            // A fresh set for each start keeps the counts independent of one another.
            set<string> visitati;
            visita(partenza, visitati);
            return (int)visitati.size();
        }
    };
    Grafo grafo;
    for (const auto& album : content) {
        grafo.aggiungiArco(album.getTitolo(), album.getCollegamentoA());
    }
    int massimo = 0;
    // Repeated titles are simply measured again with the same result, which cannot change the
    // maximum.
    for (const auto& album : content) {
        massimo = max(massimo, grafo.raggiungibili(album.getTitolo()));
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    struct Grafo {
        unordered_map<string, deque<string>> archi;
        void visita(const string& nodo, set<string>& visitati) const {
            auto trovato = archi.find(nodo);
            if (trovato == archi.end()) {
                return;
            }
            for (size_t i = 0; i < trovato->second.size(); i++) {
                const auto& vicino = trovato->second[i];
                if (visitati.count(vicino) == 0) {
                    visitati.insert(vicino);
                    visita(vicino, visitati);
                }
            }
        }
    };
    Grafo grafo;
    for (const auto& album : content) {
        grafo.archi[album.getTitolo()].push_back(album.getCollegamentoA());
    }
    // The set starts empty, without the first album's title. If A links to B and B to C, the visit
    // from A collects B and C and the result is 2.
    set<string> visitati;
    grafo.visita(content.front().getTitolo(), visitati);
    return (int)visitati.size();
}

// Statistiche su autori e prezzi raccolte in una passata.
struct Statistiche {
    // Each author is listed once, in order of first appearance, and has an entry in both maps;
    // metodo1 counts on this when it calls at().
    deque<string> ordineAutori;
    unordered_map<string, int> conteggi;
    unordered_map<string, int> somme;
    deque<int> prezzi;

    void registra(const string& autore, int prezzo) {
        // Must precede the increment of conteggi, since afterwards no author would look new.
        if (conteggi.count(autore) == 0) {
            ordineAutori.push_back(autore);
        }
        prezzi.push_back(prezzo);
        somme[autore] += prezzo;
        conteggi[autore]++;
    }
};

static Statistiche costruisciStatistiche(const list<Album>& albums) {
    Statistiche s;
    for (const auto& album : albums) {
        s.registra(album.getAutore(), album.getPrezzo());
    }
    return s;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // Takes its own copy of the prices, so sorting disturbs nothing else. Prices 7, 3, 9 become 3,
    // 7, 9 and index 1 gives 7.
    auto ordinati = costruisciStatistiche(content).prezzi;
    sort(ordinati.begin(), ordinati.end());
    return ordinati[ordinati.size() / 2];
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    const auto s = costruisciStatistiche(content);
    // The empty check above guarantees that this first author exists.
    auto migliore = s.ordineAutori[0];
    for (size_t i = 1; i < s.ordineAutori.size(); i++) {
        // An equal count does not replace the current choice, so the author who appeared first
        // keeps a tie.
        if (s.conteggi.at(s.ordineAutori[i]) > s.conteggi.at(migliore)) {
            migliore = s.ordineAutori[i];
        }
    }
    return s.somme.at(migliore);
}
