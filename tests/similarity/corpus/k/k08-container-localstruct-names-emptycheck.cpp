/*
 * Computes the album figures with linked lists and heap objects. For the link figures a Rete is
 * built from the albums, turning each distinct title into one Vertice, and contaDa then walks the
 * pointers and counts the vertices it marks. The marks live in the vertices themselves, so a count
 * changes the graph's state and starts by clearing them. Author tallies and sorted prices are
 * local to their methods.
 */
#include "ArchivioMusicale.h"

#include <list>
#include <string>

using namespace std;

// The titles as a graph of objects joined by pointers, all owned by the graph.
class Vertice {
  public:
    string nome;
    // Points at vertices owned by the Rete, so nothing is deleted through it. A repeated link
    // appears twice here, but marking counts its target once.
    list<Vertice*> archi;
    bool segnato;

    Vertice(const string& n) : nome(n), segnato(false) {}
};

class Rete {
  public:
    Rete(list<Album>& dischi) {
        for (list<Album>::iterator d = dischi.begin(); d != dischi.end(); ++d) {
            // The pointer stays valid while more vertices are added, because each one is a
            // separate heap object.
            Vertice* sorgente = trova(d->getTitolo());
            Vertice* meta = trova(d->getCollegamentoA());
            sorgente->archi.push_back(meta);
        }
    }

    ~Rete() {
        for (list<Vertice*>::iterator v = vertici.begin(); v != vertici.end(); ++v) {
            delete *v;
        }
    }

    // Never returns null: an unknown title gets a new vertex with no outgoing links. This is also
    // how link targets that no album bears enter the graph.
    Vertice* trova(const string& n) {
        for (list<Vertice*>::iterator v = vertici.begin(); v != vertici.end(); ++v) {
            if ((*v)->nome == n) {
                return *v;
            }
        }
        Vertice* fresco = new Vertice(n);
        vertici.push_back(fresco);
        return fresco;
    }

    int contaDa(Vertice* inizio) {
        // Marks left by an earlier count would hide titles from this one, and metodo3 runs many
        // counts on one graph.
        for (list<Vertice*>::iterator v = vertici.begin(); v != vertici.end(); ++v) {
            (*v)->segnato = false;
        }
        int quanti = 0;
        list<Vertice*> pila;
        // inizio is pushed unmarked, so it is counted only if a link comes back to it. For A->B,
        // B->A the walk marks B, then A, and gives 2.
        pila.push_back(inizio);
        while (!pila.empty()) {
            Vertice* ora = pila.back();
            pila.pop_back();
            for (list<Vertice*>::iterator a = ora->archi.begin(); a != ora->archi.end(); ++a) {
                if (!(*a)->segnato) {
                    (*a)->segnato = true;
                    quanti++;
                    pila.push_back(*a);
                }
            }
        }
        return quanti;
    }

  private:
    list<Vertice*> vertici;

    // Copying is kept private because two graphs sharing the same pointers would both delete them.
    Rete(const Rete&);
    Rete& operator=(const Rete&);
};

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        struct Conto {
            string chi;
            int dischi;
            int euro;
            Conto(const string& c) : chi(c), dischi(0), euro(0) {}
        };
        list<Conto*> conti;
        for (list<Album>::iterator d = content.begin(); d != content.end(); ++d) {
            Conto* c = NULL;
            for (list<Conto*>::iterator k = conti.begin(); k != conti.end(); ++k) {
                if ((*k)->chi == d->getAutore()) {
                    c = *k;
                }
            }
            if (c == NULL) {
                c = new Conto(d->getAutore());
                conti.push_back(c);
            }
            c->dischi++;
            c->euro += d->getPrezzo();
        }
        Conto* primo = conti.front();
        for (list<Conto*>::iterator k = conti.begin(); k != conti.end(); ++k) {
            // Only a higher album count changes primo, so a tie goes to the author added first.
            if ((*k)->dischi > primo->dischi) {
                primo = *k;
            }
        }
        // Taken before the loop below frees the entry that primo points to.
        int esito = primo->euro;
        for (list<Conto*>::iterator k = conti.begin(); k != conti.end(); ++k) {
            delete *k;
        }
        return esito;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        list<int> costi;
        for (list<Album>::iterator d = content.begin(); d != content.end(); ++d) {
            list<int>::iterator qui = costi.begin();
            // Stops at the first price not below the new one: with 5, 9 and a new 7 it stops at 9,
            // and the 7 goes in before it.
            while (qui != costi.end() && *qui < d->getPrezzo()) {
                ++qui;
            }
            costi.insert(qui, d->getPrezzo());
        }
        list<int>::iterator centro = costi.begin();
        // A list has no random access, so the middle is reached by stepping size / 2 times: four
        // prices take two steps, to the third.
        for (size_t i = 0; i < costi.size() / 2; i++) {
            ++centro;
        }
        return *centro;
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        Rete r(content);
        int top = -1;
        for (list<Album>::iterator d = content.begin(); d != content.end(); ++d) {
            int n = r.contaDa(r.trova(d->getTitolo()));
            if (n > top) {
                top = n;
            }
        }
        return top;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        Rete r(content);
        return r.contaDa(r.trova(content.front().getTitolo()));
    }
    return -1;
}
