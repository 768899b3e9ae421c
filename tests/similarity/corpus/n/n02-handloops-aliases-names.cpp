/*
 * Answers four queries over the album list content, each giving -1 when the list is empty. metodo1
 * totals the prices of the author with the most albums, and metodo2 takes the middle price after
 * sorting a copy. metodo3 and metodo4 turn the list into a map from title to links and count the
 * titles reachable from each title, or from the first album's title only. The map is rebuilt on
 * every call, so no state passes between queries.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

typedef std::string Title;
typedef std::vector<Title> Titles;
typedef std::map<Title, Titles> Graph;
typedef std::map<std::string, int> Tally;

Graph makeGraph(const std::list<Album>& records) {
    Graph g;
    // Albums that share a title share one node, so their links pile up in the same vector.
    for (const auto& rec : records)
        g[rec.getTitolo()].push_back(rec.getCollegamentoA());
    return g;
}

// breadth-first: every title met along the links, the start only if met again
int countReached(const Graph& g, const Title& origin) {
    // Inserting before queueing is what ends the search on a cycle. With A->B and B->A, starting
    // at A inserts B, then A, and the answer is 2.
    std::set<Title> visited;
    std::queue<Title> pending;
    pending.push(origin);
    while (!pending.empty()) {
        const Title here = pending.front();
        pending.pop();
        const auto edges = g.find(here);
        if (edges == g.end())
            continue;
        for (const auto& there : edges->second)
            if (visited.insert(there).second)
                pending.push(there);
    }
    return static_cast<int>(visited.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;

    Tally albumsBy;
    Tally moneyBy;
    for (const auto& rec : content) {
        ++albumsBy[rec.getAutore()];
        moneyBy[rec.getAutore()] += rec.getPrezzo();
    }

    auto albumsOf = [&albumsBy](const Album& r) { return albumsBy[r.getAutore()]; };

    // walking in list order keeps the earliest author on a tie
    std::string top;
    int topAlbums = 0;
    for (const auto& rec : content) {
        if (albumsOf(rec) > topAlbums) {
            topAlbums = albumsOf(rec);
            top = rec.getAutore();
        }
    }
    // top is always a real key here, since the first album's count is at least 1 and beats the
    // initial 0.
    return moneyBy[top];
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    std::vector<int> costs;
    costs.reserve(content.size());
    for (const auto& rec : content)
        costs.push_back(rec.getPrezzo());

    // insertion sort
    for (std::size_t i = 1; i < costs.size(); ++i) {
        const int key = costs[i];
        std::size_t j = i;
        while (j > 0 && costs[j - 1] > key) {
            costs[j] = costs[j - 1];
            --j;
        }
        costs[j] = key;
    }
    // With an even number of prices this is the upper middle: 10, 20, 30, 40 gives index 2, so 30.
    return costs[costs.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    const Graph g = makeGraph(content);
    int most = -1;
    for (const auto& node : g) {
        const int reached = countReached(g, node.first);
        if (reached > most)
            most = reached;
    }
    return most;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;

    return countReached(makeGraph(content), content.front().getTitolo());
}
