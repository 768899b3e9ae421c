/*
 * Computes four figures from a list of albums, with -1 for an empty list. Author totals and the
 * middle price come from plain passes over the list. For the link queries the albums are first
 * turned into a graph of title nodes, and a depth-first walk with an explicit stack counts the
 * nodes that can be reached. The graph is built anew in each call that needs it.
 */
#include "ArchivioMusicale.h"
#include <algorithm>
#include <map>
#include <memory>
#include <stack>
#include <string>
#include <vector>

namespace {

struct Artist { std::string label; int count = 0; int money = 0; };

std::vector<Artist> artistsInOrder(const std::list<Album>& shelf)
{
    std::vector<Artist> out;
    std::map<std::string, std::size_t> where;
    for (const Album& x : shelf)
    {
        const std::string label = x.getAutore();
        if (where.find(label) != where.end()) {}
        else { where[label] = out.size(); out.push_back(Artist{label}); }
        // Looked up after the insertion above, as push_back may move the elements of out.
        Artist& a = out[where[label]];
        a.count++;
        a.money += x.getPrezzo();
    }
    return out;
}

int middleOf(const std::list<Album>& shelf)
{
    std::vector<int> costs;
    for (const Album& x : shelf) costs.push_back(x.getPrezzo());
    const std::size_t half = costs.size() / 2;
    // Needs at least one price, because the sorted range covers half + 1 elements; metodo2 rules
    // out the empty shelf before calling.
    std::partial_sort(costs.begin(), costs.begin() + static_cast<long>(half) + 1, costs.end());
    if (half >= costs.size()) return -1;
    return costs[half];
}

// One object per title; an album gives its title's node an arrow to its link's node.
class Node {
public:
    explicit Node(std::string t) : title(std::move(t)) {}
    void pointTo(Node* n) { out.push_back(n); }
    const std::vector<Node*>& arrows() const { return out; }
private:
    std::string title;
    std::vector<Node*> out;
};

class Network {
public:
    explicit Network(const std::list<Album>& shelf) {
        // A link that no album has as its title still gets a node, one without arrows, so it
        // counts as reached but leads nowhere.
        for (const Album& x : shelf) node(x.getTitolo())->pointTo(node(x.getCollegamentoA()));
    }
    // Finds the node for a title or creates it, so equal titles share one node and albums with the
    // same title pool their arrows.
    Node* node(const std::string& t) {
        auto it = byTitle.find(t);
        if (it != byTitle.end()) return it->second;
        owned.push_back(std::make_unique<Node>(t));
        return byTitle[t] = owned.back().get();
    }
    int reachable(Node* from) const {
        std::map<const Node*, bool> marked;
        std::stack<const Node*> todo;
        todo.push(from);
        int n = 0;
        while (!todo.empty()) {
            const Node* cur = todo.top();
            todo.pop();
            // The start is not marked beforehand, so it counts only when an arrow leads to it: A
            // to B and B to A gives 2 from A, while A to B alone gives 1.
            for (const Node* next : cur->arrows())
                if (!marked[next]) { marked[next] = true; ++n; todo.push(next); }
        }
        return n;
    }
private:
    // Owns the nodes through pointers, so their addresses stay valid when this vector grows;
    // byTitle and the arrows hold raw pointers to them.
    std::vector<std::unique_ptr<Node>> owned;
    std::map<std::string, Node*> byTitle;
};

}  // namespace

int ArchivioMusicale::metodo1()
{
    if (content.empty()) return -1;
    const std::vector<Artist> all = artistsInOrder(content);
    std::size_t top = 0;
    // A later artist must have strictly more albums to take over, so ties go to the earliest in
    // the list.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].count > all[top].count) top = i;
    return all[top].money;
}

int ArchivioMusicale::metodo2()
{
    return content.empty() ? -1 : middleOf(content);
}

int ArchivioMusicale::metodo3()
{
    if (content.empty()) return -1;
    Network net(content);
    int best = 0;
    // These titles already have nodes from the constructor, so the lookup adds none.
    for (const Album& x : content) best = std::max(best, net.reachable(net.node(x.getTitolo())));
    return best;
}

int ArchivioMusicale::metodo4()
{
    if (content.empty()) return -1;
    Network net(content);
    return net.reachable(net.node(content.front().getTitolo()));
}
