/*
 * Answers the four archive queries, with -1 for an empty list. The link queries build a LinkGraph
 * from the albums, look up a start title and count the vertices reachable from it; metodo3 does so
 * for each album over one graph, metodo4 for the first album. The author query tallies in a map,
 * and the price query sorts a copy of the list.
 */
#include "ArchivioMusicale.h"
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

struct Vertex
{
    std::string name;
    // Non-owning pointers to vertices held by the same LinkGraph, valid only while it lives.
    std::deque<Vertex*> links;
};

/* grafo dei collegamenti: un vertice per ogni titolo incontrato */
class LinkGraph
{
public:
    explicit LinkGraph(const std::list<Album>& lst)
    {
        for (const Album& al : lst)
        {
            Vertex* src = vertex(al.getTitolo());
            Vertex* dst = vertex(al.getCollegamentoA());
            src->links.push_back(dst);
        }
    }

    // Gives null for a title the graph does not hold. count dereferences its argument at once, so
    // it must get a found vertex; the callers here look up titles of the list the graph was built
    // from.
    Vertex* lookup(const std::string& name) const
    {
        auto f = vertices.find(name);
        return f == vertices.end() ? nullptr : f->second.get();
    }

    int count(Vertex* origin) const
    {
        std::set<Vertex*> seen;
        std::deque<Vertex*> toVisit;
        toVisit.push_back(origin);
        while (!toVisit.empty())
        {
            Vertex* v = toVisit.back();
            toVisit.pop_back();
            for (Vertex* w : v->links)
            {
                // The origin is not marked beforehand and is counted only when a link returns to
                // it.
                if (seen.count(w) == 0)
                {
                    seen.insert(w);
                    toVisit.push_back(w);
                }
            }
        }
        return static_cast<int>(seen.size());
    }

private:
    Vertex* vertex(const std::string& name)
    {
        // operator[] creates an empty cell for a new name, which the test below then fills, so
        // each name gets exactly one vertex.
        std::unique_ptr<Vertex>& cell = vertices[name];
        if (!cell)
        {
            cell.reset(new Vertex);
            cell->name = name;
        }
        return cell.get();
    }
    std::map<std::string, std::unique_ptr<Vertex>> vertices;
};

/* autore con piu' album, a parita' vince chi compare prima */
int ArchivioMusicale::metodo1()
{
    if (content.empty())
        return -1;
    std::map<std::string, int> albumsOf;
    std::deque<std::string> firstSeen;
    for (const Album& al : content)
        if (albumsOf[al.getAutore()]++ == 0)
            firstSeen.push_back(al.getAutore());
    std::string top = firstSeen[0];
    for (const std::string& w : firstSeen)
        if (albumsOf[w] > albumsOf[top])
            top = w;
    int cash = 0;
    for (const Album& al : content)
        if (al.getAutore() == top)
            cash += al.getPrezzo();
    return cash;
}

/* prezzo in posizione n/2 nella copia ordinata */
int ArchivioMusicale::metodo2()
{
    if (content.empty())
        return -1;
    std::list<Album> sorted = content;
    sorted.sort([](const Album& a, const Album& b) { return a.getPrezzo() < b.getPrezzo(); });
    std::list<Album>::iterator at = sorted.begin();
    for (std::size_t k = sorted.size() / 2; k > 0; --k)
        ++at;
    return at->getPrezzo();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty())
        return -1;
    LinkGraph graph(content);
    int most = 0;
    for (const Album& al : content)
    {
        int c = graph.count(graph.lookup(al.getTitolo()));
        if (c > most)
            most = c;
    }
    return most;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty())
        return -1;
    LinkGraph graph(content);
    return graph.count(graph.lookup(content.front().getTitolo()));
}
