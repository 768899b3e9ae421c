/*
 * Answers four questions about the album list content, each as one int, with -1 for an empty list.
 * Two work on authors and prices in plain passes over the list; the other two treat titles as
 * nodes and links as edges, and count the different titles that can be reached. Those two build a
 * Graph from content on each call, so nothing is kept between calls.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Directed graph on titles: one edge per album, from its title to its link.
class Graph {
  public:
    void addEdge(const std::string& from, const std::string& to) {
        // Albums sharing a title gather their links under one key; repeated links stay in the
        // vector and are dropped during the walk.
        edges_[from].push_back(to);
    }

    // Breadth first; the start is in the result only when an edge leads back to it.
    std::set<std::string> reachableFrom(const std::string& start) const {
        std::set<std::string> reached;
        std::deque<std::string> toVisit{start};
        while (!toVisit.empty()) {
            const std::string node = toVisit.front();
            toVisit.pop_front();
            const auto out = edges_.find(node);
            // A link that is no album's title has no entry here, yet it was already counted when
            // it was reached.
            if (out == edges_.end())
                continue;
            for (const std::string& target : out->second) {
                if (reached.count(target) == 0) {
                    // Marking before queueing makes cycles end: with A -> B and B -> A, a walk
                    // from A collects B, then A, and stops at 2.
                    reached.insert(target);
                    toVisit.push_back(target);
                }
            }
        }
        return reached;
    }

    int countFrom(const std::string& start) const {
        return static_cast<int>(reachableFrom(start).size());
    }

  private:
    std::map<std::string, std::vector<std::string>> edges_;
};

Graph graphOf(const std::list<Album>& albums) {
    Graph graph;
    for (const Album& album : albums)
        graph.addEdge(album.getTitolo(), album.getCollegamentoA());
    return graph;
}

struct ByPrice {
    bool operator()(const Album& left, const Album& right) const {
        return left.getPrezzo() < right.getPrezzo();
    }
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    std::vector<std::string> authorsInOrder;
    std::unordered_set<std::string> known;
    for (const Album& album : content) {
        if (known.insert(album.getAutore()).second)
            authorsInOrder.push_back(album.getAutore());
    }

    std::string topAuthor = authorsInOrder.front();
    int topCount = 0;
    for (const std::string& author : authorsInOrder) {
        int count = 0;
        for (const Album& album : content)
            if (album.getAutore() == author)
                ++count;
        // Strictly greater keeps the earlier author on a tie: for albums by X, Y, Y, X both count
        // 2 and X stays.
        if (count > topCount) {
            topCount = count;
            topAuthor = author;
        }
    }

    int total = 0;
    for (const Album& album : content)
        if (album.getAutore() == topAuthor)
            total += album.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    std::vector<Album> byPrice(content.begin(), content.end());
    std::sort(byPrice.begin(), byPrice.end(), ByPrice());
    // Upper middle for an even size: of 10, 20, 30, 40, index 2 gives 30.
    return byPrice[byPrice.size() / 2].getPrezzo();
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;
    const Graph graph = graphOf(content);
    int best = -1;
    for (const Album& album : content)
        best = std::max(best, graph.countFrom(album.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return graphOf(content).countFrom(content.front().getTitolo());
}
