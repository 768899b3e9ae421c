/*
 * Answers four questions about an album list: the price total of the author with the most albums,
 * the upper median price, and how many titles can be reached over links, at best from any title or
 * from the first album's title. The link questions first turn the list into a graph of heap nodes,
 * then walk it depth first with an explicit stack. Each walk takes a fresh stamp number, so marks
 * left on the shared nodes by earlier walks need no clearing. An empty list gives -1 throughout.
 */
#include "ArchivioMusicale.h"

#include <string>
#include <vector>

// One title of the link graph, with the titles it points to.
class TitleNode {
  public:
    explicit TitleNode(const std::string& name) : name(name), visitStamp(0) {}
    const std::string& getName() const { return name; }
    std::vector<TitleNode*>& getNeighbours() { return neighbours; }
    void addNeighbour(TitleNode* other) { neighbours.push_back(other); }
    int getVisitStamp() const { return visitStamp; }
    void setVisitStamp(int stamp) { visitStamp = stamp; }

  private:
    std::string name;
    std::vector<TitleNode*> neighbours;
    int visitStamp;
};

// Owns its nodes, one per distinct title. Node pointers stay valid while the vector grows, because
// only the pointers move.
class TitleGraph {
  public:
    explicit TitleGraph(std::list<Album>& albums) {
        for (std::list<Album>::iterator it = albums.begin(); it != albums.end(); ++it) {
            TitleNode* from = getOrCreate(it->getTitolo());
            TitleNode* to = getOrCreate(it->getCollegamentoA());
            from->addNeighbour(to);
        }
    }
    ~TitleGraph() {
        for (std::vector<TitleNode*>::iterator it = nodes.begin(); it != nodes.end(); ++it) {
            delete *it;
        }
    }
    // A copy would hold the same raw pointers, and both destructors would delete them.
    TitleGraph(const TitleGraph&) = delete;
    TitleGraph& operator=(const TitleGraph&) = delete;

    TitleNode* getOrCreate(const std::string& name) {
        for (std::vector<TitleNode*>::iterator it = nodes.begin(); it != nodes.end(); ++it) {
            if ((*it)->getName() == name) return *it;
        }
        TitleNode* created = new TitleNode(name);
        nodes.push_back(created);
        return created;
    }

    // The start is not marked up front, so it counts only if a link leads back to it: with just
    // A->B the result from A is 1, with A->B and B->A it is 2.
    int countReachable(TitleNode* start) {
        // Nodes begin with stamp 0, so the first walk must use 1 or they would all look visited.
        ++currentStamp;
        int counter = 0;
        std::vector<TitleNode*> toVisit;
        toVisit.push_back(start);
        while (!toVisit.empty()) {
            TitleNode* node = toVisit.back();
            toVisit.pop_back();
            std::vector<TitleNode*>& next = node->getNeighbours();
            for (std::vector<TitleNode*>::iterator it = next.begin(); it != next.end(); ++it) {
                // Marking on push rather than on pop keeps a title with several incoming links
                // from being counted twice.
                if ((*it)->getVisitStamp() != currentStamp) {
                    (*it)->setVisitStamp(currentStamp);
                    ++counter;
                    toVisit.push_back(*it);
                }
            }
        }
        return counter;
    }

    std::vector<TitleNode*>& getNodes() { return nodes; }

  private:
    std::vector<TitleNode*> nodes;
    int currentStamp = 0;
};

class AuthorStats {
  public:
    AuthorStats(const std::string& author, int firstPrice)
        : author(author), albums(1), total(firstPrice) {}
    const std::string& getAuthor() const { return author; }
    int getAlbums() const { return albums; }
    int getTotal() const { return total; }
    void add(int price) {
        ++albums;
        total += price;
    }

  private:
    std::string author;
    int albums;
    int total;
};

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    std::vector<AuthorStats*> stats;  // in order of first appearance
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        AuthorStats* found = nullptr;
        for (std::vector<AuthorStats*>::iterator s = stats.begin(); s != stats.end(); ++s) {
            if ((*s)->getAuthor() == it->getAutore()) found = *s;
        }
        if (found != nullptr)
            found->add(it->getPrezzo());
        else
            stats.push_back(new AuthorStats(it->getAutore(), it->getPrezzo()));
    }
    AuthorStats* winner = stats.front();
    for (std::vector<AuthorStats*>::iterator s = stats.begin(); s != stats.end(); ++s) {
        // The strict comparison leaves a tie with the author who appeared first. Prices X 10, Y 5,
        // Y 7, X 1 give both authors two albums, so X wins with 11.
        if ((*s)->getAlbums() > winner->getAlbums()) winner = *s;
    }
    int result = winner->getTotal();
    for (std::vector<AuthorStats*>::iterator s = stats.begin(); s != stats.end(); ++s) delete *s;
    return result;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<int> prices;
    for (std::list<Album>::iterator it = content.begin(); it != content.end(); ++it) {
        prices.push_back(it->getPrezzo());
    }
    prices.sort();
    std::list<int>::iterator middle = prices.begin();
    // Stops at index n/2 of the sorted prices, the upper middle for an even count: 4, 1, 3, 2
    // sorts to 1, 2, 3, 4 and index 2 yields 3.
    for (std::size_t step = 0; step < prices.size() / 2; ++step) ++middle;
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    TitleGraph graph(content);
    int best = 0;
    std::vector<TitleNode*>& nodes = graph.getNodes();
    for (std::vector<TitleNode*>::iterator it = nodes.begin(); it != nodes.end(); ++it) {
        int reached = graph.countReachable(*it);
        if (reached > best) best = reached;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    TitleGraph graph(content);
    // The title already has a node from the constructor, so this lookup adds nothing to the graph.
    return graph.countReachable(graph.getOrCreate(content.front().getTitolo()));
}
