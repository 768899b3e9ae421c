/*
 * Answers the queries through small helper classes that are filled from content, asked once and
 * then dropped. Registro keeps one StatAutore per author and picks the leader, while Prezzi
 * gathers prices and gives the one at a sorted position. Grafo turns titles and links into Nodo
 * objects joined by pointers, which metodo3 and metodo4 then traverse. Each query checks for an
 * empty list first, and primo depends on that check.
 */
#include "ArchivioMusicale.h"
#include <string>
#include <vector>
#include <set>
#include <algorithm>

/*
 * Classi di supporto per le query.
 */

class StatAutore
{
  public:
    explicit StatAutore(const std::string& n) : nome(n), numero(0), totale(0) {}
    const std::string& getNome() const { return nome; }
    int getNumero() const { return numero; }
    int getTotale() const { return totale; }
    void aggiungiAlbum(int prezzo)
    {
        numero++;
        totale += prezzo;
    }
  private:
    std::string nome;
    int numero;
    int totale;
};

// Authors stay in the order of their first album, which primo relies on to settle ties.
class Registro
{
  public:
    // cerca l'autore e se non c'e' lo aggiunge in fondo
    void registra(const Album& a)
    {
        StatAutore* s = nullptr;
        for (std::vector<StatAutore>::iterator it = stat.begin(); it != stat.end(); ++it)
            if (it->getNome() == a.getAutore())
            {
                s = &*it;
                break;
            }
        if (s == nullptr)
        {
            stat.push_back(StatAutore(a.getAutore()));
            // The pointer is taken after push_back, since growing the vector may move its
            // elements.
            s = &stat.back();
        }
        s->aggiungiAlbum(a.getPrezzo());
    }

    // il primo con piu' album (ordine di comparsa)
    const StatAutore& primo() const
    {
        // Needs at least one registered album, as front() on an empty vector is undefined.
        const StatAutore* p = &stat.front();
        for (std::vector<StatAutore>::const_iterator it = stat.begin(); it != stat.end(); ++it)
            if (it->getNumero() > p->getNumero())
                p = &*it;
        return *p;
    }
  private:
    std::vector<StatAutore> stat;
};

int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    Registro r;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        r.registra(*it);
    return r.primo().getTotale();
}

// Collects prices in the order of arrival and sorts only when asked.
class Prezzi
{
  public:
    void aggiungi(int p) { valori.push_back(p); }
    int quanti() const { return static_cast<int>(valori.size()); }
    int ordinatoIn(int pos) const
    {
        // Sorting a copy leaves valori untouched and lets the method be const; the cost is a new
        // sort on every call.
        std::vector<int> copia = valori;
        std::sort(copia.begin(), copia.end());
        // at() throws std::out_of_range if pos is not a valid index.
        return copia.at(pos);
    }
  private:
    std::vector<int> valori;
};

int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    Prezzi p;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it)
        p.aggiungi(it->getPrezzo());
    // For prices 30, 10, 20 the position is 3 / 2 = 1, which gives 20.
    return p.ordinatoIn(p.quanti() / 2);
}

/* un nodo per ogni titolo, con i puntatori ai titoli collegati */
class Nodo
{
  public:
    explicit Nodo(const std::string& t) : titolo(t) {}
    const std::string& getTitolo() const { return titolo; }
    const std::vector<Nodo*>& getVicini() const { return vicini; }
    void aggiungiVicino(Nodo* n) { vicini.push_back(n); }
  private:
    std::string titolo;
    // These pointers are not owned here; the Grafo that created the nodes deletes them.
    std::vector<Nodo*> vicini;
};

// Directed graph with one node per distinct text, whether it occurs as a title or as a link. It
// owns its nodes, so pointers handed out by nodo are valid only while the graph lives.
class Grafo
{
  public:
    explicit Grafo(const std::list<Album>& albums)
    {
        for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it)
        {
            Nodo* da = nodo(it->getTitolo(), true);
            // A link that is no album's title still gets a node, so it counts as reached but leads
            // nowhere.
            Nodo* a = nodo(it->getCollegamentoA(), true);
            da->aggiungiVicino(a);
        }
    }
    ~Grafo()
    {
        for (std::vector<Nodo*>::iterator it = nodi.begin(); it != nodi.end(); ++it)
            delete *it;
    }
    // A copy would hold the same pointers and delete the nodes a second time.
    Grafo(const Grafo&) = delete;
    Grafo& operator=(const Grafo&) = delete;

    // cerca il nodo; se crea e' vero e non esiste lo crea
    Nodo* nodo(const std::string& t, bool crea = false)
    {
        for (std::vector<Nodo*>::iterator it = nodi.begin(); it != nodi.end(); ++it)
            if ((*it)->getTitolo() == t)
                return *it;
        if (!crea)
            return nullptr;
        Nodo* n = new Nodo(t);
        // The vector holds pointers, so its growth does not move the nodes and neighbour links
        // stay valid.
        nodi.push_back(n);
        return n;
    }

    // partenza must not be null, since it is dereferenced at once. It is not marked as visited at
    // the start, so it counts only if a link leads back: A->B gives 1 from A, A->B with B->A gives
    // 2.
    int raggiungibili(const Nodo* partenza) const
    {
        std::set<const Nodo*> visti;
        std::vector<const Nodo*> daVisitare;
        daVisitare.push_back(partenza);
        while (!daVisitare.empty())
        {
            const Nodo* c = daVisitare.back();
            daVisitare.pop_back();
            // The same neighbour can be listed twice when two albums share title and link; visti
            // lets it through once.
            for (std::vector<Nodo*>::const_iterator v = c->getVicini().begin(); v != c->getVicini().end(); ++v)
                if (visti.insert(*v).second)
                    daVisitare.push_back(*v);
        }
        return static_cast<int>(visti.size());
    }

    int massimo() const
    {
        int m = -1;
        for (std::vector<Nodo*>::const_iterator it = nodi.begin(); it != nodi.end(); ++it)
        {
            // solo i titoli che hanno un album (hanno almeno un vicino)
            if ((*it)->getVicini().empty())
                continue;
            m = std::max(m, raggiungibili(*it));
        }
        return m;
    }
  private:
    std::vector<Nodo*> nodi;
};

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    Grafo g(content);
    return g.massimo();
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    Grafo g(content);
    // The lookup finds a node without crea, because the constructor made one for every album
    // title.
    return g.raggiungibili(g.nodo(content.front().getTitolo()));
}
