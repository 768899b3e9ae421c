/*
 * Answers four queries over the album list, each giving -1 when the list is empty. Two work on
 * prices: the total for the author with the most albums, and the middle price. The other two treat
 * an album as an arc from its title to its linked title and count the titles reached, either from
 * the best start or from the first album.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Positions = std::map<std::string, std::vector<int>>;  // author -> where in the list

struct Line {
    std::string artist;
    int cost;
};

std::vector<Line> linesOf(const std::list<Album>& albums) {
    std::vector<Line> lines;
    for (auto it = albums.begin(); it != albums.end(); ++it) lines.push_back({it->getAutore(), it->getPrezzo()});
    return lines;
}

// Positions are appended in list order, so front() of an entry is the author's first appearance
// and no entry is empty.
Positions positionsByArtist(const std::vector<Line>& lines) {
    Positions p;
    for (size_t i = 0; i < lines.size(); ++i) p[lines[i].artist].push_back((int)i);
    return p;
}

// graph as ids; the explicit stack holds (vertex, next arc to try) frames
struct Graph {
    std::map<std::string, int> id;
    std::vector<std::vector<int>> out;
    std::vector<int> titleIds;

    // The size is read before the insertion, so new strings get 0, 1, 2 and so on; out grows with
    // id, keeping one arc list per id.
    int idOf(const std::string& s) {
        auto r = id.emplace(s, (int)id.size());
        if (r.second) out.emplace_back();
        return r.first->second;
    }
    explicit Graph(const std::list<Album>& albums) {
        for (const Album& a : albums) {
            int u = idOf(a.getTitolo());
            int v = idOf(a.getCollegamentoA());
            // Both ids are fetched first because idOf may grow out and move its rows.
            out[u].push_back(v);
            titleIds.push_back(u);
        }
    }
    // The start is not marked as seen, so it counts only if a link leads back: A->B gives 1, A->B
    // with B->A gives 2.
    int reachable(int s) const {
        std::vector<bool> seen(out.size(), false);
        std::vector<std::pair<int, size_t>> frames{{s, 0}};
        int n = 0;
        while (!frames.empty()) {
            auto& top = frames.back();
            if (top.second == out[top.first].size()) {
                frames.pop_back();
                continue;
            }
            // The arc index must advance before push_back, which can reallocate frames and
            // invalidate top.
            int v = out[top.first][top.second++];
            if (seen[v]) continue;
            seen[v] = true;
            ++n;
            frames.push_back({v, 0});
        }
        return n;
    }
};

}  // namespace

int ArchivioMusicale::metodo1() {
    auto lines = linesOf(content);
    if (!lines.empty()) {
        auto byArtist = positionsByArtist(lines);
        std::string chosen;
        int chosenFirst = 0, chosenCount = 0;
        for (auto it = byArtist.begin(); it != byArtist.end(); ++it) {
            int first = it->second.front(), count = (int)it->second.size();
            if (count < chosenCount) continue;
            // On equal counts the author appearing earlier in the list wins, whatever the map's
            // name order.
            if (count == chosenCount && first > chosenFirst) continue;
            chosenCount = count;
            chosenFirst = first;
            chosen = it->first;
        }
        int sum = 0;
        for (int i : byArtist[chosen]) sum += lines[i].cost;
        return sum;
    }
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    // dearest first; position n/2 from the cheap end is n-1-n/2 from the dear end
    std::vector<int> costs;
    for (const Album& a : content) costs.push_back(a.getPrezzo());
    std::stable_sort(costs.begin(), costs.end(), std::greater<int>());
    // With 9, 7, 5, 3 the index is 4-1-2 = 1, giving 7, the upper of the two middle prices.
    return costs[costs.size() - 1 - costs.size() / 2];
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    Graph g(content);
    int best = -1;
    for (int s : g.titleIds) best = std::max(best, g.reachable(s));
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    Graph g(content);
    return g.reachable(g.titleIds.front());
}
