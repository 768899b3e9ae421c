/*
 * Answers the queries with small heap-allocated objects. For links, TitleGraph turns titles and
 * link targets into nodes joined by pointers and counts what a stack-based walk reaches; linkQuery
 * builds one graph per call and runs either one walk or one for each node. For prices, metodo1
 * gathers one AuthorStats per author, and metodo2 sorts a list and steps to its middle. Empty
 * content gives -1 in all four queries.
 */
#include "ArchivioMusicale.h"

#include <deque>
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

// Owns the nodes through raw pointers and deletes them in its destructor, so copying is disabled:
// two copies would delete the same nodes. Node pointers handed out are valid as long as the graph
// lives.
class TitleGraph {
  public:
    explicit TitleGraph(std::list<Album>& albums) {
        for (auto it = albums.begin(); it != albums.end(); ++it) {
            TitleNode* from = getOrCreate(it->getTitolo());
            TitleNode* to = getOrCreate(it->getCollegamentoA());
            from->addNeighbour(to);
        }
    }
    ~TitleGraph() {
        for (auto it = nodes.begin(); it != nodes.end(); ++it) {
            delete *it;
        }
    }
    TitleGraph(const TitleGraph&) = delete;
    TitleGraph& operator=(const TitleGraph&) = delete;

    TitleNode* getOrCreate(const std::string& name) {
        // Comparing names keeps one node per title, so albums with the same title pool their links
        // in it. The search is linear in the number of nodes.
        for (auto it = nodes.begin(); it != nodes.end(); ++it) {
            if ((*it)->getName() == name) return *it;
        }
        TitleNode* created = new TitleNode(name);
        nodes.push_back(created);
        return created;
    }

    int countReachable(TitleNode* start) {
        // A new stamp makes the marks of earlier walks stale without clearing them. Nodes start at
        // 0 and the first walk uses 1, so a fresh node reads as unvisited.
        ++currentStamp;
        int counter = 0;
        std::vector<TitleNode*> toVisit;
        // start goes on the stack unstamped, so it is counted only if some link leads back to it;
        // a title linking just to itself gives 1.
        toVisit.push_back(start);
        while (!toVisit.empty()) {
            auto* node = toVisit.back();
            toVisit.pop_back();
            auto& next = node->getNeighbours();
            for (auto it = next.begin(); it != next.end(); ++it) {
                if ((*it)->getVisitStamp() != currentStamp) {
                    (*it)->setVisitStamp(currentStamp);
                    ++counter;
                    toVisit.push_back(*it);
                }
            }
        }
        return counter;
    }

    std::deque<TitleNode*>& getNodes() { return nodes; }

  private:
    std::deque<TitleNode*> nodes;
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
    std::deque<AuthorStats*> stats;  // in order of first appearance
    for (auto it = content.begin(); it != content.end(); ++it) {
        AuthorStats* found = nullptr;
        for (auto s = stats.begin(); s != stats.end(); ++s) {
            if ((*s)->getAuthor() == it->getAutore()) found = *s;
        }
        if (found != nullptr)
            found->add(it->getPrezzo());
        else
            stats.push_back(new AuthorStats(it->getAutore(), it->getPrezzo()));
    }
    // stats follows first appearance and the test below is strict, so a tie stays with the earlier
    // author. front exists because content is not empty.
    AuthorStats* winner = stats.front();
    for (auto s = stats.begin(); s != stats.end(); ++s) {
        if ((*s)->getAlbums() > winner->getAlbums()) winner = *s;
    }
    int result = winner->getTotal();
    int albumsSeen = 0;
    for (auto s = stats.begin(); s != stats.end(); ++s) albumsSeen += (*s)->getAlbums();
    if (albumsSeen != static_cast<int>(content.size())) result = winner->getTotal();
    for (auto s = stats.begin(); s != stats.end(); ++s) delete *s;
    return result;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::list<int> prices;
    for (auto it = content.begin(); it != content.end(); ++it) {
        prices.push_back(it->getPrezzo());
    }
    prices.sort();
    auto middle = prices.begin();
    // Five prices take 2 steps to the third value; four also take 2 and land on the upper of the
    // middle pair.
    for (std::size_t step = 0; step < prices.size() / 2; ++step) ++middle;
    return *middle;
}

// Both link queries: the largest count over all titles, or only the first album's.
static int linkQuery(std::list<Album>& albums, bool onlyFirst) {
    if (albums.empty()) return -1;
    TitleGraph graph(albums);
    if (onlyFirst) return graph.countReachable(graph.getOrCreate(albums.front().getTitolo()));
    int best = 0;
    auto& nodes = graph.getNodes();
    // Nodes that exist only as link targets have no neighbours and give 0, so including them
    // cannot raise best.
    for (auto it = nodes.begin(); it != nodes.end(); ++it) {
        int reached = graph.countReachable(*it);
        if (reached > best) best = reached;
    }
    return best;
}

int ArchivioMusicale::metodo3() { return linkQuery(content, false); }

int ArchivioMusicale::metodo4() { return linkQuery(content, true); }
