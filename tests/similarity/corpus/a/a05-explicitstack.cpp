/*
 * Derives an author's price total, a middle price and two reachability counts from `content`,
 * returning -1 when it is empty. The author query works on vectors of prices per author, the price
 * query on a sorted copy of the list. The link queries build a graph keyed by title and count what
 * a stack-driven visit marks.
 */
#include "ArchivioMusicale.h"
#include <map>
#include <set>
#include <vector>
#include <string>
#include <iterator>

// Albums grouped by author: the prices of each author's albums.
int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    std::vector<std::string> authors;
    std::map<std::string, std::vector<int>> pricesOf;
    for (auto &album : content) {
        std::vector<int> &prices = pricesOf[album.getAutore()];
        // The lookup above creates an empty vector for a new author and the push below fills it,
        // so empty means first album.
        if (prices.empty()) authors.push_back(album.getAutore());
        prices.push_back(album.getPrezzo());
    }
    // The pointer stays valid because map elements do not move, and the lookups in the loop only
    // find existing keys.
    const std::vector<int> *best = &pricesOf[authors[0]];
    for (auto &author : authors) {
        if (pricesOf[author].size() > best->size()) best = &pricesOf[author];
    }
    int sum = 0;
    for (int p : *best) sum += p;
    return sum;
}

static bool cheaper(const Album &a, const Album &b)
{
    if (a.getPrezzo() != b.getPrezzo()) return a.getPrezzo() < b.getPrezzo();
    // Type only orders albums of equal price, so it cannot change the price that ends up in the
    // middle.
    return a.getTipo() < b.getTipo();
}

int ArchivioMusicale::metodo2()
{
    if (content.empty()) return -1;
    // Sorting `content` itself would change which author wins a tie and which album metodo4 starts
    // from.
    std::list<Album> sorted = content;
    sorted.sort(cheaper);
    std::list<Album>::iterator middle = sorted.begin();
    std::advance(middle, sorted.size() / 2);
    return middle->getPrezzo();
}

typedef std::map<std::string, std::vector<std::string>> Graph;

static Graph makeGraph(std::list<Album> &albums)
{
    Graph g;
    for (auto &album : albums) g[album.getTitolo()].push_back(album.getCollegamentoA());
    return g;
}

// depth first: every title reached for the first time is explored from
static void dfs(const Graph &g, const std::string &root, std::set<std::string> &visited)
{
    std::vector<std::string> stack;
    stack.push_back(root);
    while (!stack.empty()) {
        std::string node = stack.back();
        stack.pop_back();
        Graph::const_iterator out = g.find(node);
        if (out == g.end()) continue;
        for (const std::string &next : out->second) {
            if (visited.count(next)) continue;
            // Marking before pushing keeps a title from being stacked twice when several albums
            // link to it.
            visited.insert(next);
            stack.push_back(next);
        }
    }
}

static int reach(const Graph &g, const std::string &start)
{
    std::set<std::string> visited;
    dfs(g, start, visited);
    return (int)visited.size();
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Graph g = makeGraph(content);
    // Starting at 0 is enough: each key in the graph has at least one link, so each reach is 1 or
    // more.
    int best = 0;
    for (Graph::iterator node = g.begin(); node != g.end(); ++node) {
        int r = reach(g, node->first);
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    // The temporary graph lives until the whole return expression is evaluated, so the reference
    // passed to reach stays valid.
    return reach(makeGraph(content), content.front().getTitolo());
}
