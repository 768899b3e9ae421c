/*
 * Computes the four album results with LinkGraph for links and ArtistTable for prices per author.
 * A LinkGraph is built completely from the list, then queried by looking up a vertex and counting
 * what lies beyond it. linkQuery holds the shared steps of metodo3 and metodo4, including the -1
 * for an empty list, while the other two make that test themselves.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// Each title is a Vertex holding pointers to the vertices its albums link to.
class Vertex {
  public:
    explicit Vertex(const std::string& label) : label_(label) {}
    const std::string& getLabel() const { return label_; }
    // Appends without checking for duplicates, so two equal albums give two equal edges; the seen
    // set in reachableCount makes them count once.
    void link(Vertex* target) { out_.push_back(target); }
    const std::vector<Vertex*>& getOut() const { return out_; }

  private:
    std::string label_;
    std::vector<Vertex*> out_;
};

// Owns every vertex; deletes them when it goes away.
class LinkGraph {
  public:
    explicit LinkGraph(const std::list<Album>& records) {
        for (const Album& rec : records) {
            Vertex* src = vertexFor(rec.getTitolo());
            Vertex* dst = vertexFor(rec.getCollegamentoA());
            src->link(dst);
        }
    }
    ~LinkGraph() {
        // The map has one entry per vertex, so each is deleted exactly once even when many edges
        // point to it.
        for (auto& kv : vertices_) delete kv.second;
    }
    LinkGraph(const LinkGraph&) = delete;
    LinkGraph& operator=(const LinkGraph&) = delete;

    Vertex* lookup(const std::string& label) const {
        auto it = vertices_.find(label);
        return it == vertices_.end() ? nullptr : it->second;
    }

    int reachableCount(Vertex* origin) const {
        std::set<Vertex*> seen;
        std::vector<Vertex*> work;
        // origin is queued without entering seen. For A->B, B->B the count from A is 1, and from B
        // it is also 1 through its own loop.
        work.push_back(origin);
        while (!work.empty()) {
            Vertex* v = work.back();
            work.pop_back();
            for (Vertex* w : v->getOut()) {
                if (seen.insert(w).second) work.push_back(w);
            }
        }
        return static_cast<int>(seen.size());
    }

  private:
    Vertex* vertexFor(const std::string& label) {
        // Must stay a reference: assigning to a copy of the pointer would leave null in the map
        // and lose the new vertex.
        Vertex*& ref = vertices_[label];
        if (ref == nullptr) ref = new Vertex(label);
        return ref;
    }

    std::map<std::string, Vertex*> vertices_;
};

// Per author: album count and price sum, plus the order of first appearance
// (that order breaks ties).
class ArtistTable {
  public:
    void add(const Album& rec) {
        const std::string artist = rec.getAutore();
        // Has to run before howMany_[artist] is touched, since operator[] would add the key.
        if (howMany_.find(artist) == howMany_.end()) firstSeen_.push_back(artist);
        howMany_[artist] += 1;
        sum_[artist] += rec.getPrezzo();
    }
    int sumOfTopArtist() const {
        std::string top = firstSeen_.front();
        for (const std::string& artist : firstSeen_) {
            // Only a strictly larger count takes over, so with counts X 2, Y 3, Z 3 the result is
            // Y's sum.
            if (howMany_.at(artist) > howMany_.at(top)) top = artist;
        }
        return sum_.at(top);
    }

  private:
    std::vector<std::string> firstSeen_;
    std::map<std::string, int> howMany_;
    std::map<std::string, int> sum_;
};

// metodo3 and metodo4 share one body: the best start over all albums, or the first album only
static int linkQuery(const std::list<Album>& records, bool firstOnly) {
    if (records.empty()) return -1;
    LinkGraph graph(records);
    // lookup finds a vertex for any title in records because the graph was built from that same
    // list.
    if (firstOnly) return graph.reachableCount(graph.lookup(records.front().getTitolo()));
    int top = -1;
    for (const Album& rec : records) {
        // Each start gets a fresh seen set, so the counts do not influence one another.
        int n = graph.reachableCount(graph.lookup(rec.getTitolo()));
        if (n > top) top = n;
    }
    return top;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    ArtistTable table;
    for (const Album& rec : content) table.add(rec);
    return table.sumOfTopArtist();
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::multiset<int> sortedPrices;
    for (const Album& rec : content) sortedPrices.insert(rec.getPrezzo());
    auto pos = sortedPrices.begin();
    // Moves size / 2 places from the smallest price: 7 prices take 3 steps to the fourth.
    for (size_t k = 0; k < sortedPrices.size() / 2; ++k) ++pos;
    return *pos;
}

int ArchivioMusicale::metodo3() { return linkQuery(content, false); }

int ArchivioMusicale::metodo4() { return linkQuery(content, true); }
