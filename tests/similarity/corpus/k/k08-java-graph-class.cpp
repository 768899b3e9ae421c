/*
 * Derives the album figures with small classes held through pointers. A Grafo turns titles into
 * nodes and links into edges, and raggiungibiliDa counts what can be reached from a node, using
 * flags stored in the nodes. Since each count resets those flags, one graph can serve many starts
 * in turn, but not two counts at once. The author tally uses Contatore objects that the method
 * itself creates and deletes.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

using namespace std;

// A small graph of titles, built the way I would in Java: nodes are objects,
// edges are pointers, the graph owns every node and deletes them at the end.
class Nodo {
  public:
    string titolo;
    // Non-owning pointers: the nodes belong to the graph's nodi vector, and edges may form cycles
    // or lead back to the same node.
    vector<Nodo*> uscenti;
    bool visitato;

    Nodo(const string& t) : titolo(t), visitato(false) {}
};

class Grafo {
  public:
    Grafo(list<Album>& albums) {
        for (list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
            // Growing nodi moves only the pointers, not the nodes, so da remains good after the
            // next getNodo call.
            Nodo* da = getNodo(it->getTitolo());
            Nodo* a = getNodo(it->getCollegamentoA());
            da->uscenti.push_back(a);
        }
    }

    ~Grafo() {
        for (size_t i = 0; i < nodi.size(); i++) {
            delete nodi[i];
        }
    }

    // Finds the node or creates it, which keeps one node per title, so albums sharing a title pool
    // their links in a single uscenti.
    Nodo* getNodo(const string& t) {
        for (size_t i = 0; i < nodi.size(); i++) {
            if (nodi[i]->titolo == t) {
                return nodi[i];
            }
        }
        Nodo* nuovo = new Nodo(t);
        nodi.push_back(nuovo);
        return nuovo;
    }

    int raggiungibiliDa(Nodo* partenza) {
        // Must come first: flags from a previous start would make this count too low.
        for (size_t i = 0; i < nodi.size(); i++) {
            nodi[i]->visitato = false;
        }
        int contatore = 0;
        vector<Nodo*> pila;
        pila.push_back(partenza);
        while (!pila.empty()) {
            Nodo* corrente = pila.back();
            pila.pop_back();
            for (size_t i = 0; i < corrente->uscenti.size(); i++) {
                Nodo* vicino = corrente->uscenti[i];
                if (!vicino->visitato) {
                    // Marked when pushed, not when popped, so a node reachable by two routes is
                    // counted and stacked once. For A->B, A->C, B->D, C->D, starting from A gives
                    // 3.
                    vicino->visitato = true;
                    contatore++;
                    pila.push_back(vicino);
                }
            }
        }
        return contatore;
    }

  private:
    vector<Nodo*> nodi;

    // Private so that outside code cannot copy a graph, which would lead to the same nodes being
    // deleted twice.
    Grafo(const Grafo&);
    Grafo& operator=(const Grafo&);
};

class Contatore {
  public:
    string autore;
    int quanti;
    int spesa;

    Contatore(const string& a) : autore(a), quanti(0), spesa(0) {}
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    vector<Contatore*> contatori;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        Contatore* c = NULL;
        for (size_t i = 0; i < contatori.size(); i++) {
            if (contatori[i]->autore == it->getAutore()) {
                c = contatori[i];
            }
        }
        if (c == NULL) {
            c = new Contatore(it->getAutore());
            contatori.push_back(c);
        }
        c->quanti++;
        c->spesa += it->getPrezzo();
    }
    // Index 0 exists because a non-empty list creates at least one counter. As the first author
    // met, it also wins ties under the strict test below.
    Contatore* migliore = contatori[0];
    for (size_t i = 1; i < contatori.size(); i++) {
        if (contatori[i]->quanti > migliore->quanti) {
            migliore = contatori[i];
        }
    }
    // Saved first, since migliore points at one of the counters about to be deleted.
    int risultato = migliore->spesa;
    for (size_t i = 0; i < contatori.size(); i++) {
        delete contatori[i];
    }
    return risultato;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    list<int> prezzi;
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        // insert keeping the list ordered
        list<int>::iterator pos = prezzi.begin();
        while (pos != prezzi.end() && *pos < it->getPrezzo()) {
            ++pos;
        }
        prezzi.insert(pos, it->getPrezzo());
    }
    list<int>::iterator medio = prezzi.begin();
    // Steps to the upper median: for 3, 4, 8, 10 it moves twice and lands on 8.
    for (size_t i = 0; i < prezzi.size() / 2; i++) {
        ++medio;
    }
    return *medio;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    Grafo g(content);
    int massimo = -1;
    // Titles that occur only as link targets are not tried as starts; they have no outgoing edges
    // and would give 0.
    for (list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        int r = g.raggiungibiliDa(g.getNodo(it->getTitolo()));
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
    Grafo g(content);
    return g.raggiungibiliDa(g.getNodo(content.front().getTitolo()));
}
