/*
 * Runs the album queries with small helper classes: per-author totals, a price ordering and a
 * graph of titles. The author query fills its totals in one pass over the list and then picks the
 * largest count. The link queries build a fresh graph from the list, look up a starting node and
 * count what a depth-first walk reaches from it. All queries return -1 when the list is empty.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <set>
#include <stack>
#include <string>
#include <vector>

/**
 * Statistics for one author, as I would write a small Java class.
 */
class AuthorStats {
public:
    AuthorStats(std::string name) : name(name), albumCount(0), totalPrice(0) {}

    void addAlbum(int price) {
        this->albumCount++;
        this->totalPrice += price;
    }

    std::string getName() const { return this->name; }
    int getAlbumCount() const { return this->albumCount; }
    int getTotalPrice() const { return this->totalPrice; }

private:
    std::string name;
    int albumCount;
    int totalPrice;
};

/**
 * A node of the link graph: one title, its outgoing edges.
 */
class TitleNode {
public:
    TitleNode(std::string title) : title(title) {}

    void addEdge(TitleNode* target) { this->edges.push_back(target); }
    const std::vector<TitleNode*>& getEdges() const { return this->edges; }
    std::string getTitle() const { return this->title; }

private:
    std::string title;
    // Borrowed pointers: the graph that created the nodes deletes them. Two albums with the same
    // title and link add the same target twice, which the walk's visited set absorbs.
    std::vector<TitleNode*> edges;
};

// Owns one heap node per distinct title, whether the title belongs to an album or appears only as
// a link target. Nodes point at each other, so they are released together when the graph goes.
class LinkGraph {
public:
    LinkGraph(std::list<Album>& albums) {
        for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
            TitleNode* from = this->getOrCreate(it->getTitolo());
            TitleNode* to = this->getOrCreate(it->getCollegamentoA());
            from->addEdge(to);
        }
    }

    ~LinkGraph() {
        for (size_t i = 0; i < this->nodes.size(); i++) {
            delete this->nodes[i];
        }
    }

    TitleNode* find(std::string title) const {
        for (size_t i = 0; i < this->nodes.size(); i++) {
            if (this->nodes[i]->getTitle() == title) {
                return this->nodes[i];
            }
        }
        // A null result is what tells getOrCreate that the title still needs a node.
        return nullptr;
    }

    // depth-first with an explicit stack: every node we step onto counts
    int countReachable(TitleNode* start) const {
        // The start is deliberately not inserted, so it counts only if some link leads back to it.
        // With A to B and B to A the result from A is 2; with A to B alone it is 1.
        std::set<TitleNode*> visited;
        std::stack<TitleNode*> pending;
        pending.push(start);
        while (!pending.empty()) {
            TitleNode* node = pending.top();
            pending.pop();
            const std::vector<TitleNode*>& edges = node->getEdges();
            for (size_t i = 0; i < edges.size(); i++) {
                if (visited.count(edges[i]) == 0) {
                    // Marking at push time keeps a node from being stacked twice when several
                    // nodes link to it, and makes cycles end.
                    visited.insert(edges[i]);
                    pending.push(edges[i]);
                }
            }
        }
        return (int) visited.size();
    }

private:
    std::vector<TitleNode*> nodes;

    // Looking up before creating keeps titles unique, so links to the same title meet in one node.
    TitleNode* getOrCreate(std::string title) {
        TitleNode* node = this->find(title);
        if (node == nullptr) {
            node = new TitleNode(title);
            this->nodes.push_back(node);
        }
        return node;
    }
};

/**
 * Orders albums by price, like a Java Comparator.
 */
class PriceComparator {
public:
    bool operator()(const Album& a, const Album& b) const {
        return a.getPrezzo() < b.getPrezzo();
    }
};

int ArchivioMusicale::metodo1() {
    if (this->content.empty()) {
        return -1;
    }
    std::vector<AuthorStats*> stats;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        AuthorStats* current = nullptr;
        for (size_t i = 0; i < stats.size(); i++) {
            if (stats[i]->getName() == it->getAutore()) {
                current = stats[i];
            }
        }
        // First album by this author: the new entry goes at the end, which is what keeps the
        // vector in order of first appearance.
        if (current == nullptr) {
            current = new AuthorStats(it->getAutore());
            stats.push_back(current);
        }
        current->addAlbum(it->getPrezzo());
    }
    // stats is in order of first appearance: the first maximum wins ties
    AuthorStats* best = stats[0];
    for (size_t i = 1; i < stats.size(); i++) {
        if (stats[i]->getAlbumCount() > best->getAlbumCount()) {
            best = stats[i];
        }
    }
    // Copied out before the loop below deletes the object that best points to.
    int result = best->getTotalPrice();
    for (size_t i = 0; i < stats.size(); i++) {
        delete stats[i];
    }
    return result;
}

int ArchivioMusicale::metodo2() {
    if (this->content.empty()) {
        return -1;
    }
    std::vector<Album> sorted(content.begin(), content.end());
    std::sort(sorted.begin(), sorted.end(), PriceComparator());
    // Albums with equal prices may land in any order, but the price at the middle is the same
    // either way. Five albums give index 2, four also give index 2.
    return sorted.at(sorted.size() / 2).getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (this->content.empty()) {
        return -1;
    }
    LinkGraph graph(this->content);
    int max = 0;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        // The lookup succeeds because the constructor made a node for every album title. A
        // repeated title only repeats the same count.
        int count = graph.countReachable(graph.find(it->getTitolo()));
        if (count > max) {
            max = count;
        }
    }
    return max;
}

int ArchivioMusicale::metodo4() {
    if (this->content.empty()) {
        return -1;
    }
    LinkGraph graph(this->content);
    return graph.countReachable(graph.find(this->content.front().getTitolo()));
}
