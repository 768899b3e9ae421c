/*
 * Works out four results from the album list, each -1 if there are no albums. metodo1 collects
 * count and price total per author and returns the total of the one with most albums; metodo2
 * erases minimum prices until the upper median is the lowest left. metodo3 and metodo4 build a
 * Grafo of titles, where both node lookup and the breadth-first visit are recursive, and count the
 * titles reachable from each album's title or from the first one.
 */
#include "ArchivioMusicale.h"

#include <list>
#include <set>
#include <string>
#include <vector>

// Autore con il conteggio dei suoi album e la somma dei prezzi.
class Autore {
  private:
    std::string nome;
    int numeroAlbum;
    int sommaPrezzi;

  public:
    Autore(const std::string& n) : nome(n), numeroAlbum(0), sommaPrezzi(0) {}
    const std::string& getNome() const { return nome; }
    int getNumeroAlbum() const { return numeroAlbum; }
    int getSommaPrezzi() const { return sommaPrezzi; }
    void aggiungiAlbum(int prezzo) {
        numeroAlbum++;
        sommaPrezzi += prezzo;
    }
};

// Un titolo, con i puntatori ai titoli dove portano i suoi collegamenti.
class Nodo {
  private:
    std::string titolo;
    std::vector<Nodo*> uscite;

  public:
    Nodo(const std::string& t) : titolo(t) {}
    const std::string& getTitolo() const { return titolo; }
    const std::vector<Nodo*>& getUscite() const { return uscite; }
    void collega(Nodo* altro) { uscite.push_back(altro); }
};

// Creates and owns one Nodo per distinct string, so equal titles share a node and the visit can
// compare pointers. The nodes are freed with the graph, so no pointer may outlive it.
class Grafo {
  private:
    std::vector<Nodo*> nodi;

  public:
    Grafo(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            Nodo* da = getNodo(a.getTitolo());
            Nodo* verso = getNodo(a.getCollegamentoA());
            da->collega(verso);
        }
    }
    ~Grafo() {
        for (Nodo* n : nodi) {
            delete n;
        }
    }
    // Copying is disabled because two graphs holding the same raw pointers would delete each node
    // twice.
    Grafo(const Grafo&) = delete;
    Grafo& operator=(const Grafo&) = delete;

    // cerca dal nodo i in poi; se arriva in fondo crea il nodo nuovo
    Nodo* cercaDa(std::size_t i, const std::string& titolo) {
        // Reaching the end proves the title is absent, since each earlier node was compared on the
        // way; the new node is appended at index i.
        if (i == nodi.size()) {
            Nodo* nuovo = new Nodo(titolo);
            nodi.push_back(nuovo);
            return nuovo;
        }
        if (nodi[i]->getTitolo() == titolo) {
            return nodi[i];
        }
        // One call per node examined: finding the third node takes three nested calls, so depth
        // grows with the number of titles.
        return cercaDa(i + 1, titolo);
    }

    Nodo* getNodo(const std::string& titolo) { return cercaDa(0, titolo); }

    // un passo della visita in ampiezza: toglie il primo della coda e richiama se stessa
    static void passo(std::list<Nodo*>& coda, std::set<Nodo*>& visitati) {
        if (coda.empty()) {
            return;
        }
        Nodo* corrente = coda.front();
        coda.pop_front();
        for (Nodo* vicino : corrente->getUscite()) {
            if (visitati.count(vicino) == 0) {
                // A node enters the set as it is queued, so it is queued at most once this way;
                // that bounds the recursion even when links form a cycle.
                visitati.insert(vicino);
                coda.push_back(vicino);
            }
        }
        // Both containers are passed by reference, so the next call continues with the same queue
        // and set.
        passo(coda, visitati);
    }

    int raggiungibiliDa(Nodo* partenza) const {
        std::set<Nodo*> visitati;
        std::list<Nodo*> coda;
        // The start is queued without being marked visited. With A linking to B and B to nothing
        // the count is 1; if B links back to A it is 2.
        coda.push_back(partenza);
        passo(coda, visitati);
        return (int)visitati.size();
    }
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::vector<Autore*> autori;
    for (const Album& a : content) {
        Autore* trovato = nullptr;
        for (Autore* x : autori) {
            if (x->getNome() == a.getAutore()) {
                trovato = x;
                break;
            }
        }
        if (trovato == nullptr) {
            trovato = new Autore(a.getAutore());
            autori.push_back(trovato);
        }
        trovato->aggiungiAlbum(a.getPrezzo());
    }
    // The list is not empty here, so at least one author exists.
    Autore* migliore = autori[0];
    for (Autore* x : autori) {
        // Authors are stored in order of first appearance and the comparison is strict, so on
        // equal counts the earliest one stays.
        if (x->getNumeroAlbum() > migliore->getNumeroAlbum()) {
            migliore = x;
        }
    }
    // The sum is copied out before the objects are deleted.
    int risultato = migliore->getSommaPrezzi();
    for (Autore* x : autori) {
        delete x;
    }
    return risultato;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // tolgo il minimo n/2 volte, poi il minimo rimasto e' la risposta
    std::list<int> prezzi;
    for (const Album& a : content) {
        prezzi.push_back(a.getPrezzo());
    }
    // Integer division: 5 prices give 2 removals and leave the third smallest as minimum; 4 prices
    // also give 2, leaving the higher of the middle two.
    int daTogliere = (int)prezzi.size() / 2;
    while (true) {
        std::list<int>::iterator minimo = prezzi.begin();
        for (std::list<int>::iterator it = prezzi.begin(); it != prezzi.end(); ++it) {
            if (*it < *minimo) {
                minimo = it;
            }
        }
        if (daTogliere == 0) {
            return *minimo;
        }
        prezzi.erase(minimo);
        daTogliere--;
    }
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    Grafo grafo(content);
    int massimo = -1;
    for (const Album& a : content) {
        // Album titles all have nodes by now, so getNodo only searches here. Albums with the same
        // title repeat the visit and get the same count.
        int r = grafo.raggiungibiliDa(grafo.getNodo(a.getTitolo()));
        if (r > massimo) {
            massimo = r;
        }
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    Grafo grafo(content);
    return grafo.raggiungibiliDa(grafo.getNodo(content.front().getTitolo()));
}
