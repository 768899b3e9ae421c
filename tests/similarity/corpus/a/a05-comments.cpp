// Esame di Programmazione - archivio musicale
// Soluzione delle quattro query

#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <vector>
#include <string>
#include <iterator>

// Query 1: per ogni autore salvo la lista dei prezzi dei suoi album;
// "authors" ricorda l'ordine in cui gli autori compaiono per la prima volta
int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1; // archivio vuoto
    std::vector<std::string> authors;
    std::map<std::string, std::vector<int>> pricesOf;
    for (auto &album : content) {
        std::vector<int> &prices = pricesOf[album.getAutore()];
        if (prices.empty()) authors.push_back(album.getAutore()); // primo album di questo autore
        prices.push_back(album.getPrezzo());
    }
    // scorro gli autori in ordine: con > in caso di pareggio resta il primo
    const std::vector<int> *best = &pricesOf[authors[0]];
    for (auto &author : authors) {
        if (pricesOf[author].size() > best->size()) best = &pricesOf[author];
    }
    int sum = 0;
    for (int p : *best) sum += p; // somma dei prezzi del vincitore
    return sum;
}

/* ordinamento per prezzo e poi per tipo, come richiesto */
static bool cheaper(const Album &a, const Album &b)
{
    if (a.getPrezzo() != b.getPrezzo()) return a.getPrezzo() < b.getPrezzo();
    return a.getTipo() < b.getTipo();
}

// Query 2: ordino una COPIA (la lista originale non va toccata!)
int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    std::list<Album> sorted = content;
    sorted.sort(cheaper);
    std::list<Album>::iterator middle = sorted.begin();
    std::advance(middle, sorted.size() / 2); // posizione n/2
    return middle->getPrezzo();
}

// grafo: titolo -> tutti i titoli collegati
typedef std::map<std::string, std::vector<std::string>> Graph;

static Graph makeGraph(std::list<Album> &albums)
{
    Graph g;
    for (auto &album : albums) g[album.getTitolo()].push_back(album.getCollegamentoA());
    return g;
}

/* visita in profondita' ricorsiva */
static void dfs(const Graph &g, const std::string &node, std::set<std::string> &visited)
{
    Graph::const_iterator out = g.find(node);
    if (out == g.end()) return; // titolo senza album: nessun arco uscente
    for (const std::string &next : out->second) {
        if (visited.count(next)) continue;
        visited.insert(next);
        dfs(g, next, visited);
    }
}

// il nodo di partenza NON viene messo nei visitati
static int reach(const Graph &g, const std::string &start)
{
    std::set<std::string> visited;
    dfs(g, start, visited);
    return (int)visited.size();
}

// Query 3
int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Graph g = makeGraph(content);
    int best = 0;
    for (Graph::iterator node = g.begin(); node != g.end(); ++node) {
        int r = reach(g, node->first);
        if (r > best) best = r;
    }
    return best;
}

// Query 4
int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    return reach(makeGraph(content), content.front().getTitolo());
}
