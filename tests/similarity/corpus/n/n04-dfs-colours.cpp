/*
 * Answers the archive queries by treating single albums, not titles, as graph vertices. AlbumGraph
 * resolves each link into the indices of the albums bearing that title, and reachFrom colours what
 * a depth-first search visits before counting the distinct links of the visited albums. metodo3
 * and metodo4 build one graph per call and query it from every album or from the first. metodo1
 * and metodo2 need no graph: they tally authors in list order and sort a copy of the list. An
 * empty list gives -1.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Colour { White, Grey, Black };

// Albums are the vertices; album u has an edge to every album whose title is
// u's link. Built once per query.
class AlbumGraph {
  public:
    explicit AlbumGraph(const std::list<Album>& albums) {
        for (const Album& album : albums) {
            titles.push_back(album.getTitolo());
            links.push_back(album.getCollegamentoA());
        }
        adjacency.resize(titles.size());
        for (std::size_t u = 0; u < titles.size(); ++u)
            for (std::size_t v = 0; v < titles.size(); ++v)
                if (titles[v] == links[u])
                    adjacency[u].push_back(v);
    }

    std::size_t order() const { return titles.size(); }
    const std::string& titleOf(std::size_t u) const { return titles[u]; }

    // Titles reached from every album that bears `start`: the links of all
    // albums the search blackens.
    int reachFrom(const std::string& start) const {
        std::vector<Colour> colour(order(), Colour::White);
        for (std::size_t u = 0; u < order(); ++u)
            if (titles[u] == start && colour[u] == Colour::White)
                dfs(u, colour);

        // Counting links rather than vertices includes titles that no album bears. For A->B, A->C,
        // B->A, starting at A blackens all three albums and gives B, C and A, so 3.
        std::set<std::string> reached;
        for (std::size_t u = 0; u < order(); ++u)
            if (colour[u] == Colour::Black)
                reached.insert(links[u]);
        return static_cast<int>(reached.size());
    }

  private:
    void dfs(std::size_t u, std::vector<Colour>& colour) const {
        // Coloured before descending, so a cycle that leads back here finds it no longer White and
        // does not recurse forever.
        colour[u] = Colour::Grey;
        for (std::size_t v : adjacency[u])
            if (colour[v] == Colour::White)
                dfs(v, colour);
        colour[u] = Colour::Black;
    }

    std::vector<std::string> titles;
    std::vector<std::string> links;
    std::vector<std::vector<std::size_t>> adjacency;
};

// A strict ordering, as sort requires. The tie-break only orders albums of equal price, so it
// cannot change the price metodo2 returns.
bool cheaperFirst(const Album& a, const Album& b) {
    if (a.getPrezzo() != b.getPrezzo())
        return a.getPrezzo() < b.getPrezzo();
    return a.getTipo() < b.getTipo();
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    // authors in order of their first album, with count and total
    std::vector<std::string> authors;
    std::vector<int> counts;
    std::vector<int> totals;
    for (const Album& album : content) {
        std::size_t k = 0;
        while (k < authors.size() && authors[k] != album.getAutore())
            ++k;
        if (k == authors.size()) {
            authors.push_back(album.getAutore());
            counts.push_back(0);
            totals.push_back(0);
        }
        ++counts[k];
        totals[k] += album.getPrezzo();
    }

    // Authors are stored by first appearance, so the strict comparison below lets the earliest one
    // win a tie.
    std::size_t leader = 0;
    for (std::size_t k = 1; k < authors.size(); ++k)
        if (counts[k] > counts[leader])
            leader = k;
    return totals[leader];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    // Sorting content itself would change which album is first, and metodo4 starts from that one.
    std::list<Album> sorted = content;
    sorted.sort(cheaperFirst);
    return std::next(sorted.begin(), sorted.size() / 2)->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    const AlbumGraph graph(content);
    int best = -1;
    for (std::size_t u = 0; u < graph.order(); ++u) {
        const int size = graph.reachFrom(graph.titleOf(u));
        if (size > best)
            best = size;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    const AlbumGraph graph(content);
    return graph.reachFrom(graph.titleOf(0));
}
