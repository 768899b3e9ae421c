/*
 * Answers the four album queries with a Node graph for the links and, inside metodo1, a local
 * struct for the author totals. Graph construction creates one node per distinct name and connects
 * them in list order; countReachable then walks the pointers without changing the graph. The
 * queries test for an empty list first and return -1, so the code behind that test may assume at
 * least one album.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// A small object model of the links: every title is a Node that knows the
// nodes it points to. The Graph owns its nodes.
class Node {
  public:
    explicit Node(const std::string& name) : name_(name) {}
    const std::string& getName() const { return name_; }
    void addSuccessor(Node* other) { successors_.push_back(other); }
    const std::vector<Node*>& getSuccessors() const { return successors_; }

  private:
    std::string name_;
    // Points to nodes owned by the Graph, so a Node must not be used after its Graph is gone.
    std::vector<Node*> successors_;
};

class Graph {
  public:
    explicit Graph(const std::list<Album>& albums) {
        for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
            Node* from = getOrCreate(it->getTitolo());
            // Both calls may add to nodes_, yet from stays valid: the map stores pointers, and the
            // Node objects themselves never move.
            Node* to = getOrCreate(it->getCollegamentoA());
            from->addSuccessor(to);
        }
    }
    ~Graph() {
        for (std::map<std::string, Node*>::iterator entry = nodes_.begin(); entry != nodes_.end(); ++entry)
            delete entry->second;
    }
    // Copying is forbidden because nodes_ holds owning raw pointers that would be deleted twice.
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    Node* find(const std::string& name) const {
        std::map<std::string, Node*>::const_iterator it = nodes_.find(name);
        return it == nodes_.end() ? nullptr : it->second;
    }

    int countReachable(Node* start) const {
        std::set<Node*> visited;
        std::vector<Node*> pending;
        pending.push_back(start);
        while (!pending.empty()) {
            Node* current = pending.back();
            pending.pop_back();
            for (Node* next : current->getSuccessors()) {
                // insert reports true only for a new node, so each node is queued at most once
                // after the start and cycles end.
                if (visited.insert(next).second) pending.push_back(next);
            }
        }
        return static_cast<int>(visited.size());
    }

  private:
    Node* getOrCreate(const std::string& name) {
        // A new name yields a null slot, filled through the reference on the next line; a known
        // name returns its existing node.
        Node*& slot = nodes_[name];
        if (slot == nullptr) slot = new Node(name);
        return slot;
    }

    std::map<std::string, Node*> nodes_;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    // Remembers, per author, how many albums and what total, and in which
    // order the authors first appeared.
    struct AuthorStatistics {
        // Kept beside the maps because they iterate alphabetically, while ties are settled by
        // first appearance.
        std::vector<std::string> order;
        std::map<std::string, int> counts;
        std::map<std::string, int> totals;

        void record(const Album& album) {
            const std::string author = album.getAutore();
            if (counts.find(author) == counts.end()) order.push_back(author);
            // Missing keys start at 0, so the first album brings the count to 1.
            counts[author] += 1;
            totals[author] += album.getPrezzo();
        }
        int totalOfLeader() const {
            // front() needs at least one recorded album, which the empty test in metodo1 ensures.
            std::string leader = order.front();
            for (const std::string& author : order) {
                if (counts.at(author) > counts.at(leader)) leader = author;
            }
            return totals.at(leader);
        }
    };
    AuthorStatistics statistics;
    for (const Album& album : content) statistics.record(album);
    return statistics.totalOfLeader();
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // Sorts on insertion and keeps equal prices: 5, 5, 9 has its middle at the second 5, where a
    // set would lose one.
    std::multiset<int> prices;
    for (const Album& album : content) prices.insert(album.getPrezzo());
    std::multiset<int>::iterator middle = prices.begin();
    for (size_t step = 0; step < prices.size() / 2; ++step) ++middle;
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Graph graph(content);
    int best = -1;
    for (const Album& album : content) {
        // A title shared by several albums leads to the same node, whose count covers the links of
        // all of them.
        int reached = graph.countReachable(graph.find(album.getTitolo()));
        if (reached > best) best = reached;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Graph graph(content);
    // Uses the first album in list order, not the first key of the sorted map.
    return graph.countReachable(graph.find(content.front().getTitolo()));
}
