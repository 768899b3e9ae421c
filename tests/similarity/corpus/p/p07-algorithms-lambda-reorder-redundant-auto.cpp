/*
 * Turns titles, links and authors into small integer ids so that counts and walks can use vectors
 * instead of comparing strings. The link queries first build a graph from the whole list, then
 * look up an album's title and count the nodes reached breadth-first from it. Author totals are
 * gathered in a single pass over the list, and the middle price comes from a partial sort. Each
 * query builds its data anew and returns -1 if there are no albums.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Titles (and links) get numeric ids in order of first appearance.
struct LinkGraph {
    std::vector<std::vector<int>> next;
    std::unordered_map<std::string, int> idOf;

    explicit LinkGraph(const std::list<Album>& albums) {
        auto id = [this](const std::string& title) -> int {
            std::unordered_map<std::string, int>::iterator existing = idOf.find(title);
            if (existing != idOf.end()) return existing->second;
            // The new id is the current size of `next`, so adding one entry to each container
            // keeps every id a valid index into `next`.
            int fresh = static_cast<int>(next.size());
            idOf.emplace(title, fresh);
            next.emplace_back();
            return fresh;
        };
        for (const Album& album : albums) {
            int from = id(album.getTitolo());
            // Both ids are fetched before `next` is indexed, because creating one may reallocate
            // the vector.
            int to = id(album.getCollegamentoA());
            // Albums sharing a title add their links to the same node. A link that is no album's
            // title has an empty list, so a walk counts it and stops there.
            next[from].push_back(to);
        }
        assert(idOf.size() == next.size());
    }

    // breadth-first; the start is counted only if some link comes back to it
    int reach(int start) const {
        // The start stays unmarked here. For A->B, B->A, with ids 0 and 1, a walk from 0 marks 1,
        // then 0, and returns 2.
        std::vector<bool> marked(next.size(), false);
        std::deque<int> queue{start};
        int count = 0;
        while (!queue.empty()) {
            int node = queue.front();
            queue.pop_front();
            std::for_each(next[node].begin(), next[node].end(), [&](int to) {
                // Leaves only this lambda call, moving on to the next neighbour; repeated links
                // are dropped here.
                if (marked[to]) return;
                marked[to] = true;
                ++count;
                queue.push_back(to);
            });
        }
        assert(count == static_cast<int>(std::count(marked.begin(), marked.end(), true)));
        return count;
    }
};

}  // namespace

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::vector<int> prices;
    prices.reserve(content.size());
    std::transform(content.begin(), content.end(), std::back_inserter(prices),
                   [](const Album& album) { return album.getPrezzo(); });
    std::size_t half = prices.size() / 2;
    // Sorts just the smallest half + 1 values, enough to fix position `half`: with four prices
    // three are placed, and index 2 is read.
    std::partial_sort(prices.begin(), prices.begin() + static_cast<long>(half) + 1, prices.end());
    return prices[half];
}

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    // author ids follow first appearance, so the lowest id wins a tie
    std::vector<int> priceOf;
    std::vector<int> albumsOf;
    std::unordered_map<std::string, int> authorId;
    for (const Album& album : content) {
        // `emplace` leaves an existing entry alone and returns an iterator to it, so authors X, Y,
        // X get ids 0, 1, 0.
        std::pair<std::unordered_map<std::string, int>::iterator, bool> inserted =
            authorId.emplace(album.getAutore(), static_cast<int>(albumsOf.size()));
        if (inserted.second) {
            albumsOf.push_back(0);
            priceOf.push_back(0);
        }
        int who = inserted.first->second;
        priceOf[who] += album.getPrezzo();
        ++albumsOf[who];
    }

    // max_element returns the first of equal maxima
    std::ptrdiff_t strongest = std::distance(albumsOf.begin(), std::max_element(albumsOf.begin(), albumsOf.end()));
    return priceOf[static_cast<std::size_t>(strongest)];
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;

    LinkGraph graph(content);
    // The constructor gave an id to every album title, so `at` finds this one.
    return graph.reach(graph.idOf.at(content.front().getTitolo()));
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    LinkGraph graph(content);
    std::vector<int> walkSizes;
    std::transform(content.begin(), content.end(), std::back_inserter(walkSizes),
                   [&graph](const Album& album) { return graph.reach(graph.idOf.at(album.getTitolo())); });
    // `walkSizes` has one entry per album and is not empty here, so the result can be
    // dereferenced.
    return *std::max_element(walkSizes.begin(), walkSizes.end());
}
