/*
 * Calculates four results over the album list, with -1 for an empty one. metodo1 accumulates a
 * count and a price total in one Autore per author, then picks the fullest. metodo2 reaches the
 * upper median by repeatedly erasing the minimum price. metodo3 and metodo4 build a temporary
 * Grafo, whose Nodo objects stand for distinct titles, and run a breadth-first walk from one title
 * or from each album's title.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <list>
#include <set>
#include <string>
#include <vector>

typedef std::string Stringa;

// An author with the albums found so far; created with new, owned by the
// query that creates it.
class Autore {
  private:
    Stringa nome;
    int numeroAlbum;
    int sommaPrezzi;

  public:
    Autore(const Stringa& n) : nome(n), numeroAlbum(0), sommaPrezzi(0) {}
    const Stringa& getNome() const { return nome; }
    int getNumeroAlbum() const { return numeroAlbum; }
    int getSommaPrezzi() const { return sommaPrezzi; }
    void aggiungiAlbum(int prezzo) {
        numeroAlbum++;
        sommaPrezzi += prezzo;
    }
};
typedef std::vector<Autore*> ElencoAutori;

// A title of the link graph, with pointers to the titles its albums link to.
class Nodo {
  private:
    Stringa titolo;
    std::vector<Nodo*> uscite;

  public:
    Nodo(const Stringa& t) : titolo(t) {}
    const Stringa& getTitolo() const { return titolo; }
    const std::vector<Nodo*>& getUscite() const { return uscite; }
    void collega(Nodo* altro) {
        if (altro != nullptr) {
            uscite.push_back(altro);
        }
    }
};
typedef std::vector<Nodo*> ElencoNodi;

// Owns its Nodo objects, one per distinct string, whether it occurs as a title, a link target or
// both. The pointers handed out are valid only while the graph lives.
class Grafo {
  private:
    ElencoNodi nodi;

  public:
    Grafo(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            Nodo* da = getNodo(a.getTitolo());
            Nodo* verso = getNodo(a.getCollegamentoA());
            da->collega(verso);
        }
        // Each album asks for two nodes and so can add at most two.
        assert(nodi.size() <= 2 * albums.size());
    }
    ~Grafo() {
        for (Nodo* n : nodi) {
            delete n;
        }
    }
    // A copy would hold the same raw pointers, and both destructors would delete them.
    Grafo(const Grafo&) = delete;
    Grafo& operator=(const Grafo&) = delete;

    Nodo* getNodo(const Stringa& titolo) {
        // Searching before creating keeps titles unique, which lets the walk compare node pointers
        // instead of strings.
        ElencoNodi::iterator esiste =
            std::find_if(nodi.begin(), nodi.end(), [&titolo](Nodo* n) { return n->getTitolo() == titolo; });
        if (esiste != nodi.end()) {
            return *esiste;
        }
        Nodo* nuovo = new Nodo(titolo);
        nodi.push_back(nuovo);
        return nuovo;
    }

    int raggiungibiliDa(Nodo* partenza) const {
        if (partenza == nullptr) {
            return 0;
        }
        // partenza is queued but not inserted here, so it counts only if a link comes back to it:
        // an album linking to its own title gives 1.
        std::set<Nodo*> visitati;
        std::list<Nodo*> coda;
        coda.push_back(partenza);
        while (!coda.empty()) {
            Nodo* corrente = coda.front();
            coda.pop_front();
            for (Nodo* vicino : corrente->getUscite()) {
                if (visitati.count(vicino) == 0) {
                    // Marking a node when it is queued, not when it is taken out, keeps it from
                    // being queued twice through two different links.
                    visitati.insert(vicino);
                    coda.push_back(vicino);
                }
            }
        }
        assert(visitati.size() <= nodi.size());
        return (int)visitati.size();
    }
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    ElencoAutori autori;
    for (const Album& a : content) {
        const Stringa chi = a.getAutore();
        ElencoAutori::iterator trovato =
            std::find_if(autori.begin(), autori.end(), [&chi](Autore* x) { return x->getNome() == chi; });
        if (trovato == autori.end()) {
            autori.push_back(new Autore(chi));
            // push_back may reallocate the vector and invalidate the old iterator, so the new
            // element's position is taken afresh.
            trovato = autori.end() - 1;
        }
        (*trovato)->aggiungiAlbum(a.getPrezzo());
    }
    // max_element gives the first of the authors with the most albums
    Autore* migliore = *std::max_element(autori.begin(), autori.end(), [](Autore* x, Autore* y) {
        return x->getNumeroAlbum() < y->getNumeroAlbum();
    });
    // The total has to be read before the loop below deletes the object migliore points to.
    int risultato = migliore->getSommaPrezzi();
    int controllo = 0;
    for (Autore* x : autori) {
        controllo += x->getNumeroAlbum();
        delete x;
    }
    assert(controllo == (int)content.size());
    return risultato;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // Take the smallest price out n/2 times; the smallest left is the answer.
    std::list<int> prezzi;
    for (const Album& a : content) {
        prezzi.push_back(a.getPrezzo());
    }
    // With prices 8, 3, 5, 6 this is 2: 3 and 5 are erased, and 6 is the smallest left.
    int daTogliere = (int)prezzi.size() / 2;
    while (true) {
        std::list<int>::iterator minimo = std::min_element(prezzi.begin(), prezzi.end());
        if (daTogliere == 0 || prezzi.size() == 1) {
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
        // The constructor has already made a node for each album title, so this lookup finds one
        // and adds nothing.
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
