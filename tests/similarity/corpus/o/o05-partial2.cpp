/*
 * Answers the four album queries with small heap-allocated objects and linear searches instead of
 * maps. For links, a graph object turns each album into an edge between two title nodes and counts
 * what can be reached from a node. For authors, one record per name gathers the album count and
 * total. The price query sorts a copy of the list. An empty list gives -1 before any object is
 * made.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

namespace {

// The successor pointers are not owned here: the graph that created the nodes deletes them.
class TitleNode {
  public:
    explicit TitleNode(const std::string& name) : name_(name) {}
    const std::string& getName() const { return name_; }
    void addSuccessor(TitleNode* node) { successors_.push_back(node); }
    const std::vector<TitleNode*>& getSuccessors() const { return successors_; }

  private:
    std::string name_;
    std::vector<TitleNode*> successors_;
};

// Owns every node it creates and keeps one node per title. Copying is disabled because two graphs
// holding the same pointers would both delete them.
class TitleGraph {
  public:
    explicit TitleGraph(const std::list<Album>& albums) {
        for (const Album& album : albums) {
            TitleNode* from = getOrCreate(album.getTitolo());
            // A link target gets a node even when no album bears that title. Such a node has no
            // successors.
            TitleNode* to = getOrCreate(album.getCollegamentoA());
            from->addSuccessor(to);
            // Set once, so it stays the node of the first album's title. It remains null for an
            // empty list.
            if (first_ == nullptr) first_ = from;
        }
    }
    ~TitleGraph() {
        for (TitleNode* node : allNodes_) delete node;
    }
    TitleGraph(const TitleGraph&) = delete;
    TitleGraph& operator=(const TitleGraph&) = delete;

    TitleNode* getFirst() const { return first_; }
    const std::vector<TitleNode*>& getNodes() const { return allNodes_; }

    // start is not put in reached, so it counts only when some link returns to it: A to B and B to
    // A gives 2. A node is pushed only when newly reached, which ends cycles.
    int countReachable(TitleNode* start) const {
        std::vector<TitleNode*> reached;
        std::vector<TitleNode*> toVisit;
        toVisit.push_back(start);
        while (!toVisit.empty()) {
            TitleNode* node = toVisit.back();
            toVisit.pop_back();
            for (TitleNode* next : node->getSuccessors()) {
                if (!holdsNode(reached, next)) {
                    reached.push_back(next);
                    toVisit.push_back(next);
                }
            }
        }
        return static_cast<int>(reached.size());
    }

  private:
    static bool holdsNode(const std::vector<TitleNode*>& nodes, const TitleNode* node) {
        // Comparing pointers is enough, because getOrCreate returns the same node for the same
        // name.
        for (const TitleNode* n : nodes)
            if (n == node) return true;
        return false;
    }

    TitleNode* getOrCreate(const std::string& name) {
        for (TitleNode* node : allNodes_)
            if (node->getName() == name) return node;
        // Nodes live on the heap, so pointers held as successors stay valid when the vector grows.
        TitleNode* created = new TitleNode(name);
        allNodes_.push_back(created);
        return created;
    }

    std::vector<TitleNode*> allNodes_;
    TitleNode* first_ = nullptr;
};

class AuthorRecord {
  public:
    // A new record already counts the album that caused it, so only later albums go through
    // addAlbum.
    AuthorRecord(const std::string& name, int price) : name_(name), albums_(1), total_(price) {}
    const std::string& getName() const { return name_; }
    int getAlbums() const { return albums_; }
    int getTotal() const { return total_; }
    void addAlbum(int price) {
        ++albums_;
        total_ += price;
    }

  private:
    std::string name_;
    int albums_;
    int total_;
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<AuthorRecord*> records;
    for (const Album& album : content) {
        AuthorRecord* found = nullptr;
        // At most one record matches, since a new one is added only when none was found.
        for (AuthorRecord* r : records)
            if (r->getName() == album.getAutore()) found = r;
        if (found == nullptr)
            records.push_back(new AuthorRecord(album.getAutore(), album.getPrezzo()));
        else
            found->addAlbum(album.getPrezzo());
    }
    // Records follow the order of first appearance and the test is strict, so a tie stays with the
    // earlier author. Counts 1, 2, 2 pick the second record.
    AuthorRecord* topRecord = records[0];
    for (AuthorRecord* r : records)
        if (r->getAlbums() > topRecord->getAlbums()) topRecord = r;
    // The total is read out before the records are deleted, as topRecord points to one of them.
    int result = topRecord->getTotal();
    for (AuthorRecord* r : records) delete r;
    return result;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<Album> priceOrdered = content;
    priceOrdered.sort([](const Album& a, const Album& b) {
        return a.getPrezzo() < b.getPrezzo() ||
               (a.getPrezzo() == b.getPrezzo() && a.getTipo() < b.getTipo());
    });
    // Seven albums move the walker 3 steps to the fourth price, and eight move it 4 steps to the
    // fifth.
    std::size_t remaining = priceOrdered.size() / 2;
    std::list<Album>::iterator walker = priceOrdered.begin();
    while (remaining-- > 0) ++walker;
    return walker->getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    TitleGraph tg(content);
    int best = -1;
    for (TitleNode* node : tg.getNodes()) {
        // Nodes without successors are link targets that are no album's title, so only real titles
        // serve as starting points.
        if (node->getSuccessors().empty()) continue;
        int reached = tg.countReachable(node);
        if (reached > best) best = reached;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    TitleGraph tg(content);
    // The first node is set here, because a non-empty list has given the constructor at least one
    // album.
    return tg.countReachable(tg.getFirst());
}
