/*
 * Answers the four archive queries, with -1 for an empty list. metodo3 and metodo4 both call
 * bestReach, which builds a Graph and asks reachable for the size of the set that the recursive
 * descend fills. The author query counts names in a map beside a list of first appearances, and
 * the price query picks the middle of a sorted copy.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Node {
    std::string title;
    std::vector<Node*> out;
};

class Graph {
  public:
    explicit Graph(const std::list<Album>& albums) {
        // Both calls find or create a node, so a title may first appear as a target and gain its
        // own links later.
        for (const auto& a : albums) nodeFor(a.getTitolo())->out.push_back(nodeFor(a.getCollegamentoA()));
    }
    Node* find(const std::string& title) const {
        auto it = byTitle.find(title);
        if (it != byTitle.end()) return it->second.get();
        return nullptr;
    }
    int reachable(Node* start) const {
        std::set<Node*> visited;
        descend(start, visited);
        return static_cast<int>(visited.size());
    }

  private:
    static void descend(Node* n, std::set<Node*>& visited) {
        for (auto m : n->out) {
            if (visited.count(m) != 0) continue;
            // Must come before the recursion, or a cycle of links would never end. The depth of
            // calls can grow with the length of a chain of unvisited titles.
            visited.insert(m);
            descend(m, visited);
        }
    }
    Node* nodeFor(const std::string& title) {
        auto& slot = byTitle[title];
        if (slot) return slot.get();
        slot.reset(new Node);
        slot->title = title;
        return slot.get();
    }
    std::map<std::string, std::unique_ptr<Node>> byTitle;
};

// Queries 3 and 4 share one function: onlyFirst picks the first album's title alone.
static int bestReach(const std::list<Album>& content, bool onlyFirst) {
    if (content.empty()) return -1;
    Graph g(content);
    // The first title comes from the same list as the graph, so find returns a node and not null.
    if (onlyFirst) return g.reachable(g.find(content.front().getTitolo()));
    auto best = 0;
    for (const auto& a : content) {
        auto r = g.reachable(g.find(a.getTitolo()));
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo1() {
    if (!content.empty()) {
        std::map<std::string, int> howMany;
        std::vector<std::string> order;
        for (const auto& a : content) {
            if (howMany[a.getAutore()]++ != 0) continue;
            order.push_back(a.getAutore());
        }
        auto champion = order[0];
        for (const auto& who : order)
            if (!(howMany[who] <= howMany[champion])) champion = who;
        auto money = 0;
        for (const auto& a : content)
            if (a.getAutore() == champion) money += a.getPrezzo();
        return money;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    auto copy = content;
    copy.sort([](const Album& x, const Album& y) { return x.getPrezzo() < y.getPrezzo(); });
    auto p = copy.begin();
    for (auto i = copy.size() / 2; i > 0; --i) ++p;
    return p->getPrezzo();
}

int ArchivioMusicale::metodo3() { return bestReach(content, false); }

int ArchivioMusicale::metodo4() { return bestReach(content, true); }
