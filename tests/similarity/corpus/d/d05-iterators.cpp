/*
 * Answers four questions about the album list content, each giving -1 when it is empty: the price
 * total of the author with the most albums, the median price, the widest link reach from any
 * title, and the reach from the first album. The two reach queries build a title-to-links map with
 * buildLinks and hand it to reachCount, which follows links until no new title turns up. Nothing
 * is kept between calls, so each one reads the list afresh.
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
    for (std::list<Album>::const_iterator it = albums.begin(); it != albums.end(); ++it) {
        links[it->getTitolo()].push_back(it->getCollegamentoA());
    }
    return links;
}

int reachCount(const std::map<std::string, std::vector<std::string>>& links,
               const std::string& start) {
    // start is not put in seen, so it counts only if some link leads back to it: from A, the links
    // A->B and B->A give 2, while A->B alone gives 1.
    std::set<std::string> seen;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        std::string here = todo.back();
        todo.pop_back();
        auto out = links.find(here);
        if (out == links.end()) {
            continue;  // a title no album has: a dead end
        }
        for (auto next = out->second.begin(); next != out->second.end(); ++next) {
            // Only a title met for the first time is stacked, which is what ends the walk on
            // cycles.
            if (seen.insert(*next).second) {
                todo.push_back(*next);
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
    std::vector<std::string> order;
    for (auto it = content.begin(); it != content.end(); ++it) {
        auto ins = stats.emplace(it->getAutore(), std::make_pair(0, 0));
        if (ins.second) {
            order.push_back(it->getAutore());
        }
        // ins.first points at the author's entry whether emplace added it or found it, so both
        // cases update the same pair.
        ins.first->second.first += 1;
        ins.first->second.second += it->getPrezzo();
    }
    const std::pair<int, int>* best = nullptr;
    for (std::vector<std::string>::const_iterator name = order.begin(); name != order.end(); ++name) {
        const std::pair<int, int>& s = stats.at(*name);
        // Strict comparison over first-appearance order: on a tie the author whose album comes
        // first wins.
        if (best == nullptr || s.first > best->first) {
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
    for (auto it = content.begin(); it != content.end(); ++it) {
        prices.push_back(it->getPrezzo());
    }
    // For an even size this is the upper middle: 10, 20, 30, 40 gives index 2, so 30. nth_element
    // places just that value and leaves the rest unsorted.
    auto mid = prices.begin() + static_cast<long>(prices.size() / 2);
    std::nth_element(prices.begin(), mid, prices.end());
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) {
        return -1;
    }
    const auto links = buildLinks(content);
    int best = -1;
    // The keys are distinct titles, so albums sharing a title are tried once, with their links
    // pooled.
    for (auto entry = links.begin(); entry != links.end(); ++entry) {
        best = std::max(best, reachCount(links, entry->first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) {
        return -1;
    }
    return reachCount(buildLinks(content), content.front().getTitolo());
}
