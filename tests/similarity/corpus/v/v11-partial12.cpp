/*
 * Answers four queries over the stored albums, each giving -1 when there are none. Two tally with
 * maps: the price total of the author with the most albums, and the middle price. The other two
 * build a graph in which an album links its title to the title it names, then count what can be
 * reached along the links.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    typedef std::map<std::string, std::pair<int, int> > Register;
    Register reg;
    std::map<std::string, int> owed;
    int line = 0;
    for (const Album& a : content) {
        const std::string name = a.getAutore();
        Register::iterator r = reg.find(name);
        // The position is stored just at an author's first album, so it stays the earliest one and
        // can settle ties below.
        if (r == reg.end()) r = reg.insert(std::make_pair(name, std::make_pair(0, line))).first;
        r->second.first++;
        owed[name] += a.getPrezzo();
        line++;
    }
    Register::const_iterator pick = reg.begin();
    for (Register::const_iterator r = reg.begin(); r != reg.end(); ++r) {
        if (r->second.first < pick->second.first) continue;
        // The map runs in name order, so equal counts need the stored position to let the author
        // seen first win.
        if (r->second.first == pick->second.first && r->second.second > pick->second.second) continue;
        pick = r;
    }
    return owed[pick->first];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::map<int, int> perPrice;
    for (const Album& a : content) perPrice[a.getPrezzo()] += 1;
    // Prices 3, 5, 5, 9 give goal 2: passing 3 leaves before at 1, then 1 + 2 > 2 picks 5, the
    // upper of the two middle places.
    const int goal = static_cast<int>(content.size()) / 2;
    int before = 0;
    std::map<int, int>::const_iterator slot = perPrice.begin();
    // Needs no end check: the counts add up to n, which exceeds n/2 for a non-empty list.
    for (;;) {
        if (before + slot->second > goal) break;
        before += slot->second;
        ++slot;
    }
    return slot->first;
}

// A title of the link graph, as an object holding pointers to its successors.
class Nodo {
  public:
    explicit Nodo(const std::string& n) : nome(n) {}
    const std::string& getNome() const { return nome; }
    void collega(Nodo* altro) { uscite.push_back(altro); }
    const std::vector<Nodo*>& getUscite() const { return uscite; }

  private:
    std::string nome;
    std::vector<Nodo*> uscite;
};

// Owns its nodes through tutti, so copying is deleted to keep a node from being freed twice.
// Growing tutti moves the pointers but not the nodes, so links stay valid.
class Grafo {
  public:
    explicit Grafo(const std::list<Album>& albums) {
        for (const Album& a : albums) nodo(a.getTitolo())->collega(nodo(a.getCollegamentoA()));
    }
    ~Grafo() {
        for (Nodo* n : tutti) delete n;
    }
    Grafo(const Grafo&) = delete;
    Grafo& operator=(const Grafo&) = delete;

    Nodo* nodo(const std::string& nome) {
        for (Nodo* n : tutti)
            if (n->getNome() == nome) return n;
        tutti.push_back(new Nodo(nome));
        return tutti.back();
    }
    const std::vector<Nodo*>& getTutti() const { return tutti; }

    // The start is not marked as seen, so it counts just when a link leads back to it: A to B
    // gives 1, adding B to A gives 2.
    int raggiungibili(Nodo* da) const {
        std::vector<Nodo*> visti;
        std::vector<Nodo*> daFare(1, da);
        while (!daFare.empty()) {
            Nodo* n = daFare.back();
            daFare.pop_back();
            for (Nodo* m : n->getUscite()) {
                bool nuovo = true;
                for (Nodo* v : visti)
                    if (v == m) nuovo = false;
                if (nuovo) {
                    visti.push_back(m);
                    daFare.push_back(m);
                }
            }
        }
        return static_cast<int>(visti.size());
    }

  private:
    std::vector<Nodo*> tutti;
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Grafo g(content);
    int massimo = 0;
    // Includes titles that are only linked to; they have no successors and yield 0, so they cannot
    // raise the maximum.
    for (Nodo* n : g.getTutti()) {
        int r = g.raggiungibili(n);
        if (r > massimo) massimo = r;
    }
    return massimo;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Grafo g(content);
    return g.raggiungibili(g.nodo(content.front().getTitolo()));
}
