/*
 * Computes the archive figures with small helper classes. TitleGraph turns the album list into
 * linked TitleNode objects and counts what can be reached from one of them, using marks stored in
 * the nodes. AuthorStats gathers one author's album count and price total in a single pass over
 * the list. The graph lives only for the length of one query, and each query returns -1 on an
 * empty list.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// A title of the link graph, with the titles its albums link to.
class TitleNode {
  public:
    // Mark 0 means not reached yet, as the graph's first walk uses 1.
    explicit TitleNode(const std::string& name) : name(name), mark(0) {}
    std::string getName() const { return name; }
    void addLink(TitleNode* target) { links.push_back(target); }
    const std::vector<TitleNode*>& getLinks() const { return links; }
    int getMark() const { return mark; }
    void setMark(int m) { mark = m; }

  private:
    std::string name;
    // Plain references to nodes that the graph owns and deletes; a target may appear more than
    // once.
    std::vector<TitleNode*> links;
    int mark;
};

// Owns its nodes; one node per distinct title or link.
class TitleGraph {
  public:
    explicit TitleGraph(const std::list<Album>& albums) {
        for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
            TitleNode* from = getOrCreate(it->getTitolo());
            TitleNode* to = getOrCreate(it->getCollegamentoA());
            // Albums with the same title add to one node, so their links are followed together.
            from->addLink(to);
        }
    }
    ~TitleGraph() {
        for (size_t i = 0; i < nodes.size(); i++) {
            delete nodes[i];
        }
    }
    // Copying is disabled because two graphs holding the same pointers would both delete them.
    TitleGraph(const TitleGraph&) = delete;
    TitleGraph& operator=(const TitleGraph&) = delete;

    TitleNode* find(const std::string& name) const {
        for (size_t i = 0; i < nodes.size(); i++) {
            if (nodes[i]->getName() == name) {
                return nodes[i];
            }
        }
        return nullptr;
    }

    // Every walk uses a new mark value, so nothing has to be reset.
    int countReachable(TitleNode* start) {
        // Raising the value first makes marks from earlier walks stale at once.
        currentMark++;
        int count = 0;
        std::vector<TitleNode*> toExpand;
        // The start is expanded without being marked, so it is counted only if a link returns to
        // it. With A to B and B to A, a walk from A counts B, then A, giving 2.
        toExpand.push_back(start);
        while (!toExpand.empty()) {
            TitleNode* node = toExpand.back();
            toExpand.pop_back();
            const std::vector<TitleNode*>& out = node->getLinks();
            for (size_t i = 0; i < out.size(); i++) {
                if (out[i]->getMark() != currentMark) {
                    // Marked when pushed rather than when popped, so a node linked from two places
                    // is counted and queued once.
                    out[i]->setMark(currentMark);
                    count++;
                    toExpand.push_back(out[i]);
                }
            }
        }
        return count;
    }

  private:
    // Being the one place that adds nodes, it keeps names unique, which find relies on when it
    // returns the first match.
    TitleNode* getOrCreate(const std::string& name) {
        TitleNode* node = find(name);
        if (node == nullptr) {
            node = new TitleNode(name);
            nodes.push_back(node);
        }
        return node;
    }

    std::vector<TitleNode*> nodes;
    int currentMark = 0;
};

// Keeps, for each author, how many albums and their total.
class AuthorStats {
  public:
    AuthorStats(const std::string& name) : name(name), albums(0), total(0) {}
    void add(int price) {
        albums++;
        total += price;
    }
    std::string name;
    int albums;
    int total;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    std::vector<AuthorStats*> stats;  // in order of first appearance
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        AuthorStats* found = nullptr;
        // The loop stops as soon as the author is found.
        for (size_t i = 0; i < stats.size() && found == nullptr; i++) {
            if (stats[i]->name == it->getAutore()) {
                found = stats[i];
            }
        }
        if (found == nullptr) {
            found = new AuthorStats(it->getAutore());
            stats.push_back(found);
        }
        found->add(it->getPrezzo());
    }
    // Safe to index, since a non-empty list has produced at least one entry.
    AuthorStats* best = stats[0];
    for (size_t i = 1; i < stats.size(); i++) {
        // Entries are in order of first appearance, so the strict test lets the earliest author
        // win a tie.
        if (stats[i]->albums > best->albums) {
            best = stats[i];
        }
    }
    // Copy the total out first, because best points into the objects deleted next.
    int result = best->total;
    for (size_t i = 0; i < stats.size(); i++) {
        delete stats[i];
    }
    return result;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    // insertion sort of the prices into a growing vector
    std::vector<int> sorted;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        int price = it->getPrezzo();
        size_t pos = sorted.size();
        sorted.push_back(price);
        // Larger values shift right until the slot for price opens. Inserting 2 into 1, 3 moves 3
        // to the end and writes 2 at index 1.
        while (pos > 0 && sorted[pos - 1] > price) {
            sorted[pos] = sorted[pos - 1];
            pos--;
        }
        sorted[pos] = price;
    }
    return sorted[sorted.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    TitleGraph graph(content);
    int best = -1;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        // find cannot return null here, as the constructor made a node for each album title.
        int n = graph.countReachable(graph.find(it->getTitolo()));
        if (n > best) {
            best = n;
        }
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    TitleGraph graph(content);
    return graph.countReachable(graph.find(content.front().getTitolo()));
}
