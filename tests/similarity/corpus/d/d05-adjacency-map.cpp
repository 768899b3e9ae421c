/*
 * Computes the four figures by first building lookup tables from the album list, with -1 for an
 * empty one. metodo1 keeps count and total per author and picks the best, and metodo2 partially
 * orders the prices. metodo3 and metodo4 turn the albums into a map with buildLinks and pass it to
 * reachCount, so following a title needs a lookup instead of a scan of the list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// title -> every link leaving an album with that title
std::map<std::string, std::vector<std::string>> buildLinks(const std::list<Album>& albums) {
    std::map<std::string, std::vector<std::string>> links;
    for (const Album& a : albums) {
        links[a.getTitolo()].push_back(a.getCollegamentoA());
    }
    return links;
}

int reachCount(const std::map<std::string, std::vector<std::string>>& links,
               const std::string& start) {
    std::set<std::string> seen;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        std::string here = todo.back();
        todo.pop_back();
        auto out = links.find(here);
        if (out == links.end()) {
            continue;  // a title no album has: a dead end
        }
        for (const std::string& next : out->second) {
            // Guards against pushing a title twice. The start is pushed without being in seen, so
            // it is counted only if a link reaches it.
            if (seen.insert(next).second) {
                todo.push_back(next);
            }
        }
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) {
        return -1;
    }
    // author -> (number of albums, sum of prices); order keeps first appearance
    std::unordered_map<std::string, std::pair<int, int>> stats;
    // Needed because an unordered_map has no dependable order, and ties must go to the author
    // listed first.
    std::vector<std::string> order;
    for (const Album& a : content) {
        // emplace leaves an existing entry alone and returns its iterator, so the additions below
        // work for new and known authors alike.
        auto ins = stats.emplace(a.getAutore(), std::make_pair(0, 0));
        if (ins.second) {
            order.push_back(a.getAutore());
        }
        ins.first->second.first += 1;
        ins.first->second.second += a.getPrezzo();
    }
    const std::pair<int, int>* best = nullptr;
    for (const std::string& name : order) {
        const std::pair<int, int>& s = stats.at(name);
        if (best == nullptr || s.first > best->first) {
            // The pointer stays valid because stats is not changed after the first loop.
            best = &s;
        }
    }
    return best->second;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> prices;
    prices.reserve(content.size());
    for (const Album& a : content) {
        prices.push_back(a.getPrezzo());
    }
    auto mid = prices.begin() + static_cast<long>(prices.size() / 2);
    // Puts at mid the value a full sort would put there, leaving the rest only partitioned: 8, 2,
    // 6 gives 6 at index 1.
    std::nth_element(prices.begin(), mid, prices.end());
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    const auto links = buildLinks(content);
    int best = -1;
    // Map keys are distinct titles, so no start is tried twice.
    for (const auto& entry : links) {
        best = std::max(best, reachCount(links, entry.first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return reachCount(buildLinks(content), content.front().getTitolo());
}
