/*
 * Each query loads the albums into a purpose-built object and asks it one question, after
 * returning -1 for an empty list. AuthorRegistry accumulates per-author figures in AuthorStat
 * entries, PriceCollection yields a price by sorted position, and Graph links Node objects by
 * title. Both link queries build a fresh Graph and use countReachableFrom, metodo4 for one start
 * and metodo3 through getLargestReach for every node with outgoing links.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// ===== Query 1 ======================================================

class AuthorStat {
public:
    explicit AuthorStat(const std::string& name) : name(name), albumCount(0), totalPrice(0) {}

    const std::string& getName() const { return name; }
    int getAlbumCount() const { return albumCount; }
    int getTotalPrice() const { return totalPrice; }

    // Count and total change together, so the total of the leading author needs no second pass
    // over the albums.
    void addAlbum(int price) {
        albumCount++;
        totalPrice += price;
    }

private:
    std::string name;
    int albumCount;
    int totalPrice;
};

// Holds one entry per author name; record must run at least once before getLeader is called.
class AuthorRegistry {
public:
    void record(const Album& album) {
        AuthorStat* stat = lookup(album.getAutore());
        if (stat == nullptr) {
            stats.push_back(AuthorStat(album.getAutore()));
            // Fetched again after push_back, because lookup returned null and the new entry lives
            // inside the vector.
            stat = &stats.back();
        }
        stat->addAlbum(album.getPrezzo());
    }

    // stats are kept in order of first appearance, so the first maximum wins
    const AuthorStat& getLeader() const {
        // Reads the first entry without a check, so stats must not be empty.
        const AuthorStat* leader = &stats.front();
        for (const AuthorStat& stat : stats) {
            if (stat.getAlbumCount() > leader->getAlbumCount()) {
                leader = &stat;
            }
        }
        return *leader;
    }

private:
    // The returned pointer refers into stats and may dangle after the next push_back, so it is
    // used at once and not stored.
    AuthorStat* lookup(const std::string& name) {
        for (AuthorStat& stat : stats) {
            if (stat.getName() == name) {
                return &stat;
            }
        }
        return nullptr;
    }

    std::vector<AuthorStat> stats;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    AuthorRegistry registry;
    for (const Album& album : content) {
        registry.record(album);
    }
    return registry.getLeader().getTotalPrice();
}

// ===== Query 2 ======================================================

class PriceCollection {
public:
    void add(int price) { prices.push_back(price); }
    int getSize() const { return static_cast<int>(prices.size()); }

    int getSortedAt(int position) const {
        // Works on a copy so that a const method can sort and prices keeps its order.
        std::vector<int> sorted = prices;
        std::sort(sorted.begin(), sorted.end());
        // An index outside the collection throws std::out_of_range.
        return sorted.at(position);
    }

private:
    std::vector<int> prices;
};

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    PriceCollection collection;
    for (const Album& album : content) {
        collection.add(album.getPrezzo());
    }
    // Sizes 4 and 5 both give position 2: the upper middle price in the first case, the exact
    // middle in the second.
    return collection.getSortedAt(collection.getSize() / 2);
}

// ===== Queries 3 and 4 ==============================================

class Node {
public:
    explicit Node(const std::string& title) : title(title) {}

    const std::string& getTitle() const { return title; }
    const std::vector<Node*>& getNeighbours() const { return neighbours; }
    void addNeighbour(Node* other) { neighbours.push_back(other); }

private:
    std::string title;
    // Borrowed pointers: Graph owns the nodes, and a Node never deletes its neighbours.
    std::vector<Node*> neighbours;
};

// Owns the nodes it allocates and keeps one for each distinct text among titles and links. Node
// pointers obtained from it must not outlive it.
class Graph {
public:
    explicit Graph(const std::list<Album>& albums) {
        for (const Album& album : albums) {
            // Albums with the same title share a node, so their links gather in one neighbour
            // list.
            Node* from = getOrCreate(album.getTitolo());
            Node* to = getOrCreate(album.getCollegamentoA());
            from->addNeighbour(to);
        }
    }

    ~Graph() {
        for (Node* node : nodes) {
            delete node;
        }
    }

    // Copying is disabled because two graphs with the same pointers would both delete them.
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // Linear search by exact text; returns null when there is no such node, which getOrCreate uses
    // as its signal to add one.
    Node* findNode(const std::string& title) const {
        for (Node* node : nodes) {
            if (node->getTitle() == title) {
                return node;
            }
        }
        return nullptr;
    }

    // Depth-first search with an explicit stack; start must not be null. The start is pushed but
    // not marked, so it is counted only when a cycle returns to it: a lone album A->A gives 1.
    int countReachableFrom(const Node* start) const {
        std::set<const Node*> visited;
        std::vector<const Node*> toVisit;
        toVisit.push_back(start);
        while (!toVisit.empty()) {
            const Node* current = toVisit.back();
            toVisit.pop_back();
            for (const Node* neighbour : current->getNeighbours()) {
                // Marking a node when it is pushed keeps it from being stacked twice and ends the
                // search on cycles.
                if (visited.insert(neighbour).second) {
                    toVisit.push_back(neighbour);
                }
            }
        }
        return static_cast<int>(visited.size());
    }

    int getLargestReach() const {
        int largest = -1;
        for (const Node* node : nodes) {
            // nodes that are only link targets have no neighbours: skip them
            if (node->getNeighbours().empty()) {
                continue;
            }
            largest = std::max(largest, countReachableFrom(node));
        }
        return largest;
    }

private:
    Node* getOrCreate(const std::string& title) {
        Node* node = findNode(title);
        if (node == nullptr) {
            node = new Node(title);
            // Storing the node here passes it to the destructor for deletion; its address stays
            // the same when the vector grows.
            nodes.push_back(node);
        }
        return node;
    }

    std::vector<Node*> nodes;
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    Graph graph(content);
    return graph.getLargestReach();
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    Graph graph(content);
    // findNode cannot return null here, since the constructor added a node for the first album's
    // title.
    return graph.countReachableFrom(graph.findNode(content.front().getTitolo()));
}
