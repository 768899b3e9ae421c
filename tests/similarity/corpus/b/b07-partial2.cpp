/*
 * Models authors and linked titles as heap objects joined by raw pointers. metodo1 gathers totals
 * in Autore objects that it deletes itself, while metodo2 counts albums per price in an ordered
 * map. For link queries, Grafo makes one Nodo per distinct title and raggiungibili walks the nodes
 * breadth first. Grafo owns its nodes, so their pointers are good only while it lives. Each method
 * returns -1 before building anything if the list is empty.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

class Autore {
public:
    Autore(const std::string& nome) : nome(nome), quanti(0), totale(0) {}
    std::string getNome() const { return nome; }
    int getQuanti() const { return quanti; }
    int getTotale() const { return totale; }
    void aggiungi(int prezzo) {
        this->quanti++;
        this->totale += prezzo;
    }

private:
    std::string nome;
    int quanti;
    int totale;
};

class Nodo {
public:
    Nodo(const std::string& titolo) : titolo(titolo) {}
    std::string getTitolo() const { return titolo; }
    void collega(Nodo* altro) { uscite.push_back(altro); }
    const std::vector<Nodo*>& getUscite() const { return uscite; }

private:
    std::string titolo;
    // Pointers to nodes owned by the Grafo; a Nodo does not delete them.
    std::vector<Nodo*> uscite;
};

class Grafo {
public:
    Grafo(const std::list<Album>& albums) {
        for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
            Nodo* da = this->trova(it->getTitolo());
            Nodo* a = this->trova(it->getCollegamentoA());
            da->collega(a);
        }
    }
    // A copy would hold the same pointers and both destructors would delete them, so copying is
    // disabled.
    Grafo(const Grafo&) = delete;
    Grafo& operator=(const Grafo&) = delete;
    ~Grafo() {
        for (size_t i = 0; i < nodi.size(); i++) delete nodi[i];
    }

    // Returns the existing node or creates one, so a title has a single node and comparing
    // addresses amounts to comparing titles. Nodes do not move when the vector grows, since it
    // stores only pointers.
    Nodo* trova(const std::string& titolo) {
        for (size_t i = 0; i < nodi.size(); i++)
            if (nodi[i]->getTitolo() == titolo) return nodi[i];
        Nodo* nuovo = new Nodo(titolo);
        nodi.push_back(nuovo);
        return nuovo;
    }

    int raggiungibili(Nodo* partenza) const {
        // The start is queued but not inserted, so it is counted only when a link returns to it:
        // A->B alone gives 1, while adding B->A gives 2.
        std::set<Nodo*> visti;
        std::queue<Nodo*> coda;
        coda.push(partenza);
        while (!coda.empty()) {
            Nodo* n = coda.front();
            coda.pop();
            for (size_t i = 0; i < n->getUscite().size(); i++) {
                Nodo* dopo = n->getUscite()[i];
                if (visti.count(dopo) == 0) {
                    visti.insert(dopo);
                    coda.push(dopo);
                }
            }
        }
        return (int)visti.size();
    }

private:
    std::vector<Nodo*> nodi;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<Autore*> autori;  // in ordine di prima comparsa
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        Autore* trovato = NULL;
        // The loop also stops as soon as a match is found, leaving trovato NULL only for a new
        // author.
        for (size_t i = 0; i < autori.size() && trovato == NULL; i++)
            if (autori[i]->getNome() == it->getAutore()) trovato = autori[i];
        if (trovato == NULL) {
            trovato = new Autore(it->getAutore());
            autori.push_back(trovato);
        }
        trovato->aggiungi(it->getPrezzo());
    }
    Autore* migliore = autori[0];
    // Authors are in order of first appearance and the comparison is strict, so the earliest one
    // wins a tie.
    for (size_t i = 1; i < autori.size(); i++)
        if (autori[i]->getQuanti() > migliore->getQuanti()) migliore = autori[i];
    // The total must be copied out before the objects are deleted, because migliore points to one
    // of them.
    int risultato = migliore->getTotale();
    for (size_t i = 0; i < autori.size(); i++) delete autori[i];
    return risultato;
}

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    // quanti dischi per ogni prezzo, poi salgo fino alla posizione n/2
    std::map<int, int> perPrezzo;
    for (std::list<Album>::iterator d = content.begin(); d != content.end(); ++d)
        ++perPrezzo[d->getPrezzo()];
    int resto = static_cast<int>(content.size()) / 2;
    for (std::map<int, int>::iterator q = perPrezzo.begin(); q != perPrezzo.end(); ++q)
    {
        // Skips whole groups of equal prices. With 5, 5, 5, 8 resto is 2, which is below 3, so 5
        // is returned at once.
        if (resto < q->second)
            return q->first;
        resto -= q->second;
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Grafo g(content);
    int massimo = -1;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        // The constructor already made a node for each album title, so trova only looks one up
        // here and adds none.
        int r = g.raggiungibili(g.trova(it->getTitolo()));
        if (r > massimo) massimo = r;
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Grafo g(content);
    return g.raggiungibili(g.trova(content.front().getTitolo()));
}
