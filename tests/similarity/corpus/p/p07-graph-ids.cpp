/*
 * Maps strings to consecutive integer ids and answers the album queries on plain vectors indexed
 * by them. For links, a graph is built once per query and then searched breadth-first from one
 * title or from each in turn. Authors get ids of their own, with running counts and price sums
 * kept side by side. The middle price needs only a partial sort. Every query checks for an empty
 * list first and returns -1 in that case.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Titles (and links) get numeric ids in order of first appearance.
struct LinkGraph {
    std::unordered_map<std::string, int> idOf;
    std::vector<std::vector<int>> next;

    int id(const std::string& title) {
        auto existing = idOf.find(title);
        if (existing != idOf.end()) return existing->second;
        // Ids run from 0 without gaps and match positions in `next`, so both containers must grow
        // together.
        int fresh = static_cast<int>(next.size());
        idOf.emplace(title, fresh);
        next.emplace_back();
        return fresh;
    }

    explicit LinkGraph(const std::list<Album>& albums) {
        for (const Album& album : albums) {
            int from = id(album.getTitolo());
            // Must be resolved before `next[from]` is used, since a new id can make the vector
            // move its elements.
            int to = id(album.getCollegamentoA());
            next[from].push_back(to);
        }
    }

    // breadth-first; the start is counted only if some link comes back to it
    int reach(int start) const {
        // One flag per id, all false at first, including the start's. A->B, B->C gives 2 from A,
        // while a link C->A would raise it to 3.
        std::vector<bool> marked(next.size(), false);
        std::deque<int> queue{start};
        int count = 0;
        while (!queue.empty()) {
            int node = queue.front();
            queue.pop_front();
            for (int to : next[node]) {
                if (!marked[to]) {
                    // Set when a node is queued rather than when it is taken out, so a node
                    // reachable by two paths is queued and counted once.
                    marked[to] = true;
                    ++count;
                    queue.push_back(to);
                }
            }
        }
        return count;
    }
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    // author ids follow first appearance, so the lowest id wins a tie
    std::unordered_map<std::string, int> authorId;
    std::vector<int> albumsOf;
    std::vector<int> priceOf;
    for (const Album& album : content) {
        // The proposed id is the number of authors so far; it is used only if the author is new,
        // otherwise the stored id comes back.
        auto inserted = authorId.emplace(album.getAutore(), static_cast<int>(albumsOf.size()));
        if (inserted.second) {
            // Both vectors get a slot at the same index, which keeps `who` valid for either one.
            albumsOf.push_back(0);
            priceOf.push_back(0);
        }
        int who = inserted.first->second;
        ++albumsOf[who];
        priceOf[who] += album.getPrezzo();
    }

    int strongest = 0;
    for (int who = 1; who < static_cast<int>(albumsOf.size()); ++who)
        if (albumsOf[who] > albumsOf[strongest]) strongest = who;
    return priceOf[strongest];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::vector<int> prices;
    prices.reserve(content.size());
    for (const Album& album : content) prices.push_back(album.getPrezzo());
    std::size_t half = prices.size() / 2;
    // The range end is half + 1, so position `half` is included; with one price it covers just
    // that element.
    std::partial_sort(prices.begin(), prices.begin() + static_cast<long>(half) + 1, prices.end());
    return prices[half];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    LinkGraph graph(content);
    int best = -1;
    // One graph serves all starts, because `reach` is const and keeps its marks and queue local.
    for (const Album& album : content) best = std::max(best, graph.reach(graph.idOf.at(album.getTitolo())));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;

    LinkGraph graph(content);
    // The front title received its id during construction, so this lookup succeeds.
    return graph.reach(graph.idOf.at(content.front().getTitolo()));
}
