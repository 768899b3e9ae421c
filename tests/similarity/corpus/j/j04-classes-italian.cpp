/*
 * Splits the work between two helper classes, each filled by one pass over the albums: one holds
 * the links between titles, the other the counts, sums and prices. The four methods build the
 * helper they need, put one question to it and let it go, so no state is kept between calls. They
 * return -1 for an empty archive before building anything, and the statistics queries depend on
 * that check because they read a first element.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace std;

// Grafo dei collegamenti: per ogni titolo, i titoli a cui porta.
class Grafo {
  public:
    // Albums with the same title add to one list, so their links are followed together. Repeated
    // links are kept here and filtered out during the visit.
    void aggiungiArco(const string& da, const string& a) { archi[da].push_back(a); }

    // Quanti titoli distinti si raggiungono da "partenza" con almeno un arco.
    int raggiungibili(const string& partenza) const {
        // The starting title is not marked beforehand, so it enters the total only through a
        // cycle. With A to B and B to A, starting from A gives 2.
        set<string> visitati;
        visita(partenza, visitati);
        return (int)visitati.size();
    }

  private:
    void visita(const string& nodo, set<string>& visitati) const {
        map<string, vector<string>>::const_iterator trovato = archi.find(nodo);
        // A title that appears only as a link target has no entry in the map and ends this branch.
        if (trovato == archi.end()) {
            return;
        }
        for (size_t i = 0; i < trovato->second.size(); i++) {
            const string& vicino = trovato->second[i];
            if (visitati.count(vicino) == 0) {
                // Marking must come before the recursive call, otherwise a cycle would recurse
                // without end. Depth can grow to the number of distinct titles on a long chain.
                visitati.insert(vicino);
                visita(vicino, visitati);
            }
        }
    }

    map<string, vector<string>> archi;
};

// Statistiche su autori e prezzi raccolte in una passata.
class Statistiche {
  public:
    void registra(const string& autore, int prezzo) {
        // This test has to run before the increment below, which would create the key and hide
        // that the author is new.
        if (conteggi.count(autore) == 0) {
            ordineAutori.push_back(autore);
        }
        conteggi[autore]++;
        somme[autore] += prezzo;
        prezzi.push_back(prezzo);
    }

    int totaleAutorePrincipale() const {
        // Needs at least one registered album.
        string migliore = ordineAutori[0];
        for (size_t i = 1; i < ordineAutori.size(); i++) {
            // The strict comparison over authors in order of appearance gives a tie to the one
            // seen first.
            if (conteggi.at(ordineAutori[i]) > conteggi.at(migliore)) {
                migliore = ordineAutori[i];
            }
        }
        return somme.at(migliore);
    }

    int prezzoCentrale() const {
        // Sorting a copy keeps the method const and leaves the recorded order alone. For an even
        // count the upper middle is returned: index 2 of 4.
        vector<int> ordinati = prezzi;
        sort(ordinati.begin(), ordinati.end());
        return ordinati[ordinati.size() / 2];
    }

  private:
    vector<string> ordineAutori;
    map<string, int> conteggi;
    map<string, int> somme;
    vector<int> prezzi;
};

static Statistiche costruisciStatistiche(const list<Album>& albums) {
    Statistiche s;
    for (const Album& album : albums) {
        s.registra(album.getAutore(), album.getPrezzo());
    }
    return s;
}

static Grafo costruisciGrafo(const list<Album>& albums) {
    Grafo g;
    for (const Album& album : albums) {
        g.aggiungiArco(album.getTitolo(), album.getCollegamentoA());
    }
    return g;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    return costruisciStatistiche(content).totaleAutorePrincipale();
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    return costruisciStatistiche(content).prezzoCentrale();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    Grafo grafo = costruisciGrafo(content);
    // Zero is a low enough start, since every title in the list has at least one outgoing link.
    int massimo = 0;
    for (const Album& album : content) {
        massimo = max(massimo, grafo.raggiungibili(album.getTitolo()));
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return costruisciGrafo(content).raggiungibili(content.front().getTitolo());
}
