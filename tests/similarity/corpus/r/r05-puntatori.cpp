/*
 * Answers the four archive queries, with -1 for an empty list. For the link queries a Graph is
 * built from the albums; find turns a title into its node and reachable counts the nodes that can
 * be reached from there. The author query tallies names and then adds up the winner's prices, and
 * the price query sorts a copy, leaving the archive's own order alone.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Node {
    std::string title;
    // Repeated links are kept as repeated entries; the visited set in reachable stops them from
    // counting twice.
    std::vector<Node*> out;
};

// The link graph, built once: one node per title (album titles and link targets).
class Graph {
  public:
    explicit Graph(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            Node* from = nodeFor(a.getTitolo());
            Node* to = nodeFor(a.getCollegamentoA());
            from->out.push_back(to);
        }
    }
    Node* find(const std::string& title) const {
        auto it = byTitle.find(title);
        return it == byTitle.end() ? nullptr : it->second.get();
    }
    // start must not be null. It enters the count only through a link back to it: A to B and B to
    // A give 2 from A.
    int reachable(Node* start) const {
        std::set<Node*> visited;
        std::vector<Node*> stack;
        stack.push_back(start);
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            for (Node* m : n->out) {
                if (visited.count(m) == 0) {
                    visited.insert(m);
                    stack.push_back(m);
                }
            }
        }
        return static_cast<int>(visited.size());
    }

  private:
    Node* nodeFor(const std::string& title) {
        // A reference into the map, so filling slot stores the new node under its title.
        std::unique_ptr<Node>& slot = byTitle[title];
        if (!slot) {
            slot.reset(new Node);
            slot->title = title;
        }
        return slot.get();
    }
    std::map<std::string, std::unique_ptr<Node>> byTitle;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::map<std::string, int> howMany;
    std::vector<std::string> order;
    for (const Album& a : content) {
        if (howMany[a.getAutore()]++ == 0) order.push_back(a.getAutore());
    }
    std::string champion = order[0];
    for (const std::string& who : order)
        if (howMany[who] > howMany[champion]) champion = who;
    int money = 0;
    for (const Album& a : content)
        if (a.getAutore() == champion) money += a.getPrezzo();
    return money;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<Album> copy = content;
    copy.sort([](const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); });
    std::list<Album>::iterator p = copy.begin();
    // Moves size / 2 steps: none for a single album, 2 for four or five.
    for (std::size_t i = copy.size() / 2; i > 0; --i) ++p;
    return p->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Graph g(content);
    int best = 0;
    for (const Album& a : content) {
        int r = g.reachable(g.find(a.getTitolo()));
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Graph g(content);
    return g.reachable(g.find(content.front().getTitolo()));
}
