/*
 * Computes an author's price total, a middle price and two reach counts from the album list,
 * returning -1 when it is empty. For the reach counts TitleGraph gives each distinct title an
 * integer and a row of outgoing links, and a recursive depth-first walk counts the nodes found.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

struct TitleGraph {
    std::unordered_map<std::string, int> ids;
    std::vector<std::vector<int>> out;
    std::vector<int> owners;

    int node(const std::string& title) {
        auto where = ids.find(title);
        if (where == ids.end()) {
            auto made = static_cast<int>(out.size());
            ids.emplace(title, made);
            out.emplace_back();
            return made;
        } else {
            return where->second;
        }
    }

    explicit TitleGraph(const std::list<Album>& albums) {
        for (const auto& album : albums) {
            auto a = node(album.getTitolo());
            auto b = node(album.getCollegamentoA());
            out[a].push_back(b);
            owners.push_back(a);
        }
    }

    int reached(int start) const {
        auto seen = std::vector<bool>(out.size(), false);
        auto total = 0;
        // The lambda has to call itself, so it is held in a named std::function and captured by
        // reference. Recursion goes as deep as the path being followed, so a long chain of links
        // uses a stack frame set per title.
        std::function<void(int)> visit = [&](int v) {
            for (auto w : out[v]) {
                if (seen[w]) continue;
                // Marking before the recursive call is what ends a cycle. The start is left
                // unmarked, so a title linking to itself gives 1.
                seen[w] = true;
                ++total;
                visit(w);
            }
        };
        visit(start);
        return total;
    }
};

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;
    auto authorId = std::unordered_map<std::string, int>();
    auto albumCount = std::vector<int>();
    auto priceSum = std::vector<int>();
    for (const auto& album : content) {
        auto put = authorId.emplace(album.getAutore(), static_cast<int>(albumCount.size()));
        // A known author needs no new slot; growing both vectors only on insertion keeps every id
        // a valid index into them.
        if (!put.second) {
        } else {
            albumCount.push_back(0);
            priceSum.push_back(0);
        }
        auto id = put.first->second;
        albumCount[id]++;
        priceSum[id] += album.getPrezzo();
    }
    auto top = std::max_element(albumCount.begin(), albumCount.end());
    // max_element returns the first maximum, so on a tie the author seen earliest wins.
    return priceSum[top - albumCount.begin()];
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    auto heap = std::priority_queue<int>();
    for (const auto& album : content) heap.push(album.getPrezzo());
    auto keep = content.size() / 2 + 1;
    while (!(heap.size() <= keep)) heap.pop();
    return heap.top();
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto graph = TitleGraph(content);
    auto best = -1;
    for (auto owner : graph.owners) best = std::max(best, graph.reached(owner));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    auto graph = TitleGraph(content);
    return graph.reached(graph.owners.front());
}
