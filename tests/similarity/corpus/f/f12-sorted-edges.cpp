/*
 * Works out the author, price and link answers for the archive, with -1 for an empty one. Link
 * queries share one path: sortedEdges copies the list into pairs ordered by title, and walkFrom
 * pops titles from a stack, looks up their run of edges and pushes titles not met before. Both the
 * edge list and the visited list must stay sorted for the binary searches to hold.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <stack>
#include <string>
#include <utility>
#include <vector>

namespace {

struct AuthorTally {
    std::string name;
    int albums;
    int price;
};

typedef std::pair<std::string, std::string> Edge;  // title -> link
typedef std::vector<Edge> Edges;

Edges sortedEdges(const std::list<Album>& c) {
    Edges e;
    e.reserve(c.size());
    for (std::list<Album>::const_iterator it = c.begin(); it != c.end(); ++it)
        e.push_back(Edge(it->getTitolo(), it->getCollegamentoA()));
    std::sort(e.begin(), e.end());
    return e;
}

// lower_bound needs this mixed comparison of an edge with a bare title; the link plays no part, so
// the search lands on the title's first edge.
bool lessByTitle(const Edge& e, const std::string& t) { return e.first < t; }

// explicit stack; the links of a title are found by binary search in the sorted edges
int walkFrom(const Edges& edges, const std::string& start) {
    std::vector<std::string> visited;  // kept sorted
    std::stack<std::string> todo;
    todo.push(start);
    while (!todo.empty()) {
        // Copied because pop() destroys the element that top() refers to.
        std::string t = todo.top();
        todo.pop();
        Edges::const_iterator it = std::lower_bound(edges.begin(), edges.end(), t, lessByTitle);
        for (; it != edges.end() && it->first == t; ++it) {
            std::vector<std::string>::iterator pos =
                std::lower_bound(visited.begin(), visited.end(), it->second);
            // A linked title is pushed from here at most once, so cycles end. The start is left
            // out of visited, so it counts only when an edge leads to it.
            if (pos == visited.end() || *pos != it->second) {
                visited.insert(pos, it->second);
                todo.push(it->second);
            }
        }
    }
    return (int)visited.size();
}

bool byPriceKind(const Album& a, const Album& b) {
    return a.getPrezzo() < b.getPrezzo() || (a.getPrezzo() == b.getPrezzo() && a.getTipo() < b.getTipo());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<AuthorTally> tallies;  // in order of first album
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        std::string name = it->getAutore();
        std::vector<AuthorTally>::iterator t = tallies.begin();
        while (t != tallies.end() && t->name != name) ++t;
        if (t == tallies.end()) {
            AuthorTally fresh = {name, 0, 0};
            tallies.push_back(fresh);
            // push_back may reallocate, so t must be taken afresh.
            t = tallies.end() - 1;
        }
        t->albums += 1;
        t->price += it->getPrezzo();
    }
    std::vector<AuthorTally>::iterator top = tallies.begin();
    for (std::vector<AuthorTally>::iterator t = tallies.begin(); t != tallies.end(); ++t)
        if (t->albums > top->albums) top = t;
    return top->price;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<Album> sorted(content.begin(), content.end());
    std::stable_sort(sorted.begin(), sorted.end(), byPriceKind);
    // Five albums give index 2, the exact middle; four also give index 2, the upper middle.
    return sorted.at(sorted.size() / 2).getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Edges edges = sortedEdges(content);
    int best = -1;
    for (Edges::const_iterator e = edges.begin(); e != edges.end(); ++e) {
        if (e != edges.begin() && e->first == (e - 1)->first) continue;  // one walk per title
        int n = walkFrom(edges, e->first);
        if (n > best) best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // The temporary edge list lives until walkFrom returns.
    return walkFrom(sortedEdges(content), content.front().getTitolo());
}
