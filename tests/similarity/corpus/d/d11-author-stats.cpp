/*
 * Gathers per-author figures in one pass over the albums, finds the middle price with a min-heap,
 * and answers the link queries on a graph whose nodes are numbered titles. The graph is built once
 * per query, and its walks then work on integers instead of comparing strings. Empty content
 * returns -1 before any structure is built, which also protects the reads of the maximum and the
 * heap top.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

struct AuthorStats {
    std::string name;
    int count;
    int total;
    int firstIndex;

    AuthorStats(const std::string& n, int index) : name(n), count(0), total(0), firstIndex(index) {}

    void add(const Album& album) {
        count++;
        total += album.getPrezzo();
    }
};

// "less" for max_element: fewer albums, or as many but a later first album
static bool ranksBelow(const AuthorStats& a, const AuthorStats& b) {
    if (a.count != b.count) return a.count < b.count;
    // The later first album ranks lower, so the earlier one wins a tie: with 2 albums each and
    // first indexes 0 and 3, the author at 3 is below the one at 0.
    return a.firstIndex > b.firstIndex;
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::vector<AuthorStats> stats;
    int index = 0;
    for (const Album& album : content) {
        std::vector<AuthorStats>::iterator it = stats.begin();
        while (it != stats.end() && it->name != album.getAutore()) ++it;
        if (it == stats.end()) {
            stats.push_back(AuthorStats(album.getAutore(), index));
            // push_back may move the vector's storage, so the iterator is taken again before it is
            // used.
            it = stats.end() - 1;
        }
        it->add(album);
        index++;
    }
    return std::max_element(stats.begin(), stats.end(), ranksBelow)->total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::priority_queue<int, std::vector<int>, std::greater<int>> cheapestFirst;
    for (const Album& album : content) cheapestFirst.push(album.getPrezzo());
    // Dropping the cheaper half leaves the middle price on top: from 3, 4, 8, 9 two are popped and
    // 8 remains.
    std::size_t skip = cheapestFirst.size() / 2;
    for (std::size_t i = 0; i < skip; i++) cheapestFirst.pop();
    return cheapestFirst.top();
}

// Directed graph of titles with one edge per album. Albums that share a title add their edges to
// the same node.
class LinkGraph {
public:
    explicit LinkGraph(const std::list<Album>& albums) {
        for (const Album& album : albums) {
            int from = idOf(album.getTitolo());
            int to = idOf(album.getCollegamentoA());
            // idOf can grow m_out, so both ids are looked up before m_out is indexed.
            m_out[from].push_back(to);
        }
    }

    int reachableFrom(const std::string& title) {
        // Must come before visited is sized: a title not seen before gets a new node here, and
        // visited has to cover it.
        int start = idOf(title);
        std::vector<bool> visited(m_out.size(), false);
        std::vector<int> stack;
        stack.push_back(start);
        int found = 0;
        while (!stack.empty()) {
            int node = stack.back();
            stack.pop_back();
            for (int next : m_out[node]) {
                // start is left unmarked, so it is counted only if an edge leads back to it.
                // Marking before the push puts each node on the stack at most once more.
                if (!visited[next]) {
                    visited[next] = true;
                    found++;
                    stack.push_back(next);
                }
            }
        }
        return found;
    }

private:
    int idOf(const std::string& title) {
        std::unordered_map<std::string, int>::iterator it = m_ids.find(title);
        if (it != m_ids.end()) return it->second;
        // The next free slot in m_out is the new id, so the map and the vector must grow together.
        int id = static_cast<int>(m_out.size());
        m_ids[title] = id;
        m_out.push_back(std::vector<int>());
        return id;
    }

    std::unordered_map<std::string, int> m_ids;
    std::vector<std::vector<int>> m_out;
};

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    LinkGraph graph(content);
    int best = -1;
    for (const Album& album : content) {
        int n = graph.reachableFrom(album.getTitolo());
        if (n > best) best = n;
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;

    LinkGraph graph(content);
    return graph.reachableFrom(content.front().getTitolo());
}
