/*
 * Computes the leading author's total price, the upper median price and two link counts, each -1
 * for an empty archive. For the link counts an object graph is built with one TitleNode per
 * distinct title, and reachableFrom walks it from a given node. LinkGraph owns the nodes, while
 * the arcs between them are plain pointers that stay valid only as long as the graph lives.
 */
#include "ArchivioMusicale.h"

#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace std;

// A title of the link graph; its outgoing arcs point to other title objects.
class TitleNode {
  public:
    explicit TitleNode(const string& name) : name_(name) {}
    const string& name() const { return name_; }
    void linkTo(TitleNode* other) { out_.push_back(other); }
    const vector<TitleNode*>& out() const { return out_; }

  private:
    string name_;
    vector<TitleNode*> out_;
};

class LinkGraph {
  public:
    explicit LinkGraph(const list<Album>& albums) {
        for (const Album& a : albums) {
            TitleNode* from = node(a.getTitolo());
            from->linkTo(node(a.getCollegamentoA()));
        }
    }
    ~LinkGraph() {
        for (TitleNode* n : nodes_) delete n;
    }
    // The destructor deletes the nodes, so a copied graph would delete them a second time.
    LinkGraph(const LinkGraph&) = delete;
    LinkGraph& operator=(const LinkGraph&) = delete;

    // Finds or creates, so equal titles share one node. Nodes live on the heap, so pointers
    // already handed out survive the growth of nodes_.
    TitleNode* node(const string& name) {
        for (TitleNode* n : nodes_) {
            if (n->name() == name) return n;
        }
        nodes_.push_back(new TitleNode(name));
        return nodes_.back();
    }
    const vector<TitleNode*>& nodes() const { return nodes_; }

    int reachableFrom(const TitleNode* start) const {
        // The start is queued but not marked, so it counts only if a link leads back to it: A->B
        // alone gives 1, A->B with B->A gives 2.
        set<const TitleNode*> marked;
        vector<const TitleNode*> work{start};
        while (!work.empty()) {
            const TitleNode* n = work.back();
            work.pop_back();
            for (const TitleNode* next : n->out()) {
                if (marked.insert(next).second) work.push_back(next);
            }
        }
        return static_cast<int>(marked.size());
    }

  private:
    vector<TitleNode*> nodes_;
};

int ArchivioMusicale::metodo1() {
    if (content.size() == 0) return -1;
    vector<string> chi;
    vector<int> costi;
    for (list<Album>::iterator p = content.begin(); p != content.end(); p++) {
        chi.push_back(p->getAutore());
        costi.push_back(p->getPrezzo());
    }
    int n = chi.size();
    vector<int> volte(n, 0);
    for (int a = 0; a < n; a++)
        for (int b = 0; b < n; b++)
            if (chi[b] == chi[a]) volte[a]++;
    int top = 0;
    // Only a strictly larger count moves top, so the earliest of tied authors wins.
    for (int a = 1; a < n; a++)
        if (volte[a] > volte[top]) top = a;
    int totale = 0;
    for (int a = 0; a < n; a++)
        if (chi[a] == chi[top]) totale = totale + costi[a];
    return totale;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    multiset<int> ordered;
    for (const Album& a : content) ordered.insert(a.getPrezzo());
    // The multiset keeps equal prices, so stepping size/2 places lands on the upper median: 4, 4,
    // 7, 9 gives 7.
    return *next(ordered.begin(), ordered.size() / 2);
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    LinkGraph graph(content);
    int best = -1;
    for (const Album& a : content) {
        // The constructor made a node for every album title, so this lookup adds none.
        const int r = graph.reachableFrom(graph.node(a.getTitolo()));
        if (r > best) best = r;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    LinkGraph graph(content);
    return graph.reachableFrom(graph.node(content.front().getTitolo()));
}
