/*
 * Answers the four queries using hash tables, so authors and links are looked up instead of
 * rescanned. metodo1 tallies albums per author and then sums the winner's prices, while metodo2
 * partially orders a copy of the prices. metodo3 and metodo4 build a graph with make_graph and
 * pass it to count_reached.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using OutLinks = std::unordered_map<std::string, std::vector<std::string>>;

OutLinks make_graph(const std::list<Album>& items) {
    OutLinks out_links;
    for (const Album& item : items) {
        // Albums with the same title share one entry, so their links are merged under it and
        // repeated links are kept.
        out_links[item.getTitolo()].push_back(item.getCollegamentoA());
    }
    return out_links;
}

int count_reached(const OutLinks& out_links, const std::string& root) {
    std::unordered_set<std::string> visited;
    std::vector<std::string> frontier{root};
    while (!frontier.empty()) {
        const std::string current = frontier.back();
        frontier.pop_back();
        const OutLinks::const_iterator hit = out_links.find(current);
        // A link may name a title that no album has. It has already been counted in visited, but
        // leads nowhere further.
        if (hit == out_links.end()) continue;
        for (const std::string& next : hit->second) {
            // insert reports true only for a new title, so each is queued at most once this way.
            // The root is left out of visited and counts only when some link reaches it.
            if (visited.insert(next).second) frontier.push_back(next);
        }
    }
    return static_cast<int>(visited.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::unordered_map<std::string, int> freq;
    for (const Album& item : content) ++freq[item.getAutore()];

    // scanning in list order with a strict > keeps the earliest author on ties
    std::string front_runner;
    int leader_count = 0;
    for (const Album& item : content) {
        const int c = freq[item.getAutore()];
        if (c > leader_count) {
            leader_count = c;
            front_runner = item.getAutore();
        }
    }

    int total = 0;
    for (const Album& item : content) {
        if (item.getAutore() == front_runner) total += item.getPrezzo();
    }
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::vector<int> values;
    values.reserve(content.size());
    for (const Album& item : content) values.push_back(item.getPrezzo());
    const std::vector<int>::iterator mid = values.begin() + static_cast<long>(values.size() / 2);
    // Only the element at mid is guaranteed to be in its sorted place, which is enough here. For
    // 40, 10, 30, 20 mid is index 2, giving 30.
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    const OutLinks out_links = make_graph(content);
    int best = 0;
    for (const OutLinks::value_type& entry : out_links) {
        best = std::max(best, count_reached(out_links, entry.first));
    }
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return count_reached(make_graph(content), content.front().getTitolo());
}
