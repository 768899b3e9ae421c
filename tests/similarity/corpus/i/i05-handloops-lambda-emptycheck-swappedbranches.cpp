/*
 * Solves the author, price and link questions on small integer ids in place of strings. Numbering
 * maps a string to a dense id that serves directly as a vector index, for authors in metodo1 and
 * for titles in buildGraph. metodo3 and metodo4 walk the resulting adjacency lists with an
 * explicit stack, the former from the node of every album and the latter from the first one only.
 * All four methods return -1 when `content` is empty.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Gives every distinct string a small number, in order of first appearance.
class Numbering {
  public:
    int idOf(const std::string& name) {
        auto found = ids_.find(name);
        if (found == ids_.end()) {
            // The size before insertion is the next free id, so ids stay dense: 0, 1, 2 with no
            // gaps.
            const int id = static_cast<int>(ids_.size());
            ids_.emplace(name, id);
            return id;
        }
        return found->second;
    }
    int size() const { return static_cast<int>(ids_.size()); }

  private:
    std::map<std::string, int> ids_;
};

struct TitleGraph {
    std::vector<std::vector<int>> adj;
    std::vector<int> startOfAlbum;  // node of each album's title, in list order
};

TitleGraph buildGraph(const std::list<Album>& albums) {
    Numbering nodes;
    // Arcs are held back because the node count is known only after the whole list is numbered;
    // `adj` is then sized once and filled.
    std::vector<std::pair<int, int>> arcs;
    TitleGraph g;
    for (const Album& a : albums) {
        const int from = nodes.idOf(a.getTitolo());
        // Link targets get a node even when no album bears that title; such a node simply has an
        // empty adjacency list.
        const int to = nodes.idOf(a.getCollegamentoA());
        arcs.emplace_back(from, to);
        g.startOfAlbum.push_back(from);
    }
    g.adj.resize(nodes.size());
    for (const auto& arc : arcs) g.adj[arc.first].push_back(arc.second);
    return g;
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        Numbering authors;
        std::vector<int> albumsOf;
        std::vector<int> pricesOf;
        for (const Album& a : content) {
            const int id = authors.idOf(a.getAutore());
            // Ids are dense, so an id equal to the vector's size means a new author, and both
            // vectors grow by one slot together. Any other id already has its slot.
            if (id != static_cast<int>(albumsOf.size())) {
            } else {
                albumsOf.push_back(0);
                pricesOf.push_back(0);
            }
            ++albumsOf[id];
            pricesOf[id] += a.getPrezzo();
        }
        // Ids follow first appearance: keep the first maximum.
        std::size_t top = 0;
        for (std::size_t i = 1; i < albumsOf.size(); ++i) {
            if (albumsOf[i] > albumsOf[top]) top = i;
        }
        return pricesOf[top];
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::vector<int> prices;
        for (const Album& a : content) prices.push_back(a.getPrezzo());
        std::sort(prices.begin(), prices.end());
        // Four sorted prices 10, 20, 30, 40 give index 2, so 30, the upper of the two middle
        // values.
        return prices[prices.size() / 2];
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        const TitleGraph g = buildGraph(content);
        // Nodes reachable from `source` along one or more arcs (iterative DFS).
        auto reachCount = [&g](int source) {
            // `source` starts unmarked, so a cycle back to it adds one to the count, and a
            // self-link alone gives 1.
            std::vector<char> seen(g.adj.size(), 0);
            std::vector<int> stack{source};
            int count = 0;
            while (!stack.empty()) {
                const int u = stack.back();
                stack.pop_back();
                for (int v : g.adj[u]) {
                    if (seen[v]) continue;
                    seen[v] = 1;
                    ++count;
                    stack.push_back(v);
                }
            }
            return count;
        };
        int best = -1;
        // A title shared by several albums is walked again here; the count is the same, so the
        // maximum is unaffected.
        for (int source : g.startOfAlbum) {
            const int c = reachCount(source);
            if (!(c <= best)) best = c;
        }
        return best;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty()) {
        const TitleGraph g = buildGraph(content);
        std::vector<char> seen(g.adj.size(), 0);
        std::vector<int> stack{g.startOfAlbum.front()};
        int count = 0;
        while (!stack.empty()) {
            const int u = stack.back();
            stack.pop_back();
            for (int v : g.adj[u]) {
                if (seen[v]) continue;
                seen[v] = 1;
                ++count;
                stack.push_back(v);
            }
        }
        return count;
    }
    return -1;
}
