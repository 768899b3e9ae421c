/*
 * Solves the album queries with small classes: Graph turns the list into linked Node objects, and
 * AuthorStatistics gathers totals per author in one pass. The metodo functions return -1 on an
 * empty list before building either helper, and totalOfLeader relies on that. metodo3 and metodo4
 * each build a fresh Graph, look up starting nodes by title and count what can be reached.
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
    // Non-owning pointers; repeated links are kept, and countReachable filters them through its
    // visited set.
    std::vector<Node*> successors_;
};

class Graph {
  public:
    explicit Graph(const std::list<Album>& albums) {
        for (const Album& album : albums) {
            Node* from = getOrCreate(album.getTitolo());
            // A link target gets a node even if no album bears that title; such a node simply has
            // no successors.
            Node* to = getOrCreate(album.getCollegamentoA());
            from->addSuccessor(to);
        }
    }
    ~Graph() {
        for (auto& entry : nodes_) delete entry.second;
    }
    // A copy would hold the same raw pointers, and both destructors would delete them.
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    Node* find(const std::string& name) const {
        auto it = nodes_.find(name);
        return it == nodes_.end() ? nullptr : it->second;
    }

    int countReachable(Node* start) const {
        std::set<Node*> visited;
        std::vector<Node*> pending;
        // The start is pending but not visited, so it is counted only when some link returns to
        // it.
        pending.push_back(start);
        while (!pending.empty()) {
            Node* current = pending.back();
            pending.pop_back();
            for (Node* next : current->getSuccessors()) {
                if (visited.insert(next).second) pending.push_back(next);
            }
        }
        return static_cast<int>(visited.size());
    }

  private:
    Node* getOrCreate(const std::string& name) {
        // The reference lets one lookup serve both cases: operator[] inserts a null pointer for a
        // new name, which is then replaced in place.
        Node*& slot = nodes_[name];
        if (slot == nullptr) slot = new Node(name);
        return slot;
    }

    std::map<std::string, Node*> nodes_;
};

// Remembers, per author, how many albums and what total, and in which order
// the authors first appeared.
class AuthorStatistics {
  public:
    void record(const Album& album) {
        const std::string author = album.getAutore();
        // This test must come before the increment below, which would create the entry and hide
        // the first appearance.
        if (counts_.find(author) == counts_.end()) order_.push_back(author);
        counts_[author] += 1;
        totals_[author] += album.getPrezzo();
    }
    int totalOfLeader() const {
        std::string leader = order_.front();
        for (const std::string& author : order_) {
            // Walking in order of appearance with strict > gives ties to the author seen first.
            if (counts_.at(author) > counts_.at(leader)) leader = author;
        }
        return totals_.at(leader);
    }

  private:
    std::vector<std::string> order_;
    std::map<std::string, int> counts_;
    std::map<std::string, int> totals_;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    AuthorStatistics statistics;
    for (const Album& album : content) statistics.record(album);
    return statistics.totalOfLeader();
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> prices;
    for (const Album& album : content) prices.insert(album.getPrezzo());
    auto middle = prices.begin();
    // Steps one by one because multiset iterators cannot jump; with 6 prices it stops at the
    // fourth smallest.
    for (size_t step = 0; step < prices.size() / 2; ++step) ++middle;
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Graph graph(content);
    int best = -1;
    for (const Album& album : content) {
        // find cannot return null here, as the constructor made a node for every album title.
        int reached = graph.countReachable(graph.find(album.getTitolo()));
        if (reached > best) best = reached;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Graph graph(content);
    return graph.countReachable(graph.find(content.front().getTitolo()));
}
