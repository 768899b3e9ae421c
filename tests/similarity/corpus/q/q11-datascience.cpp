/*
 * Treats the album list as a data table: it groups, ranks and accumulates with maps and sorted
 * vectors to get the top author's revenue, the upper median price and link reachability. metodo3
 * and metodo4 both build the full reachTable, one row per distinct title, and then take the
 * largest size or the row of the first album. All four public methods return -1 on an empty list.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::map<std::string, int> freq;
    std::map<std::string, int> firstSeen;
    int row = 0;
    for (const auto& a : content) {
        freq[a.getAutore()] += 1;
        // emplace leaves an existing key alone, so the map keeps each author's first row even
        // though the row number goes on rising.
        firstSeen.emplace(a.getAutore(), row++);
    }

    std::vector<std::pair<std::string, int>> ranking(freq.begin(), freq.end());
    std::sort(ranking.begin(), ranking.end(), [&firstSeen](const auto& l, const auto& r) {
        if (l.second != r.second) return l.second > r.second;
        // First rows differ between authors, so ties are fully ordered and the result does not
        // depend on how std::sort treats equal elements.
        return firstSeen.at(l.first) < firstSeen.at(r.first);
    });

    const std::string& winner = ranking.front().first;
    int revenue = 0;
    for (const auto& a : content)
        if (a.getAutore() == winner) revenue += a.getPrezzo();
    return revenue;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    // price histogram, then the cumulative count
    std::map<int, int> hist;
    for (const auto& a : content) ++hist[a.getPrezzo()];
    std::vector<std::pair<int, int>> bins(hist.begin(), hist.end());
    std::sort(bins.begin(), bins.end(),
              [](const std::pair<int, int>& l, const std::pair<int, int>& r) { return l.first < r.first; });

    const int target = static_cast<int>(content.size() / 2);
    int cumulative = 0;
    for (const auto& bin : bins) {
        cumulative += bin.second;
        // The first bin whose running count exceeds n / 2 holds the sorted element at that index.
        // For 10, 10, 20, 30 the target is 2; the count is 2 after 10 and 3 after 20, so 20 is
        // returned.
        if (cumulative > target) return bin.first;
    }
    return bins.back().first;
}

namespace {

// Reachable-set size for every distinct start title, in one table.
std::vector<std::pair<std::string, int>> reachTable(const std::list<Album>& albums) {
    std::map<std::string, std::set<std::string>> out;
    // The inner set merges albums that share a title and drops repeated links.
    for (const auto& a : albums) out[a.getTitolo()].insert(a.getCollegamentoA());

    std::vector<std::pair<std::string, int>> table;
    for (const auto& node : out) {
        std::set<std::string> reached;
        std::vector<std::string> pending(node.second.begin(), node.second.end());
        // The direct links are marked as reached at once, as they are already pending; the start
        // itself is left out unless a link returns to it.
        reached.insert(pending.begin(), pending.end());
        while (!pending.empty()) {
            const std::string cur = pending.back();
            pending.pop_back();
            auto hit = out.find(cur);
            // A link without an album of that title has no outgoing links, but it stays in
            // `reached` and is counted.
            if (hit == out.end()) continue;
            for (const auto& nxt : hit->second)
                if (reached.insert(nxt).second) pending.push_back(nxt);
        }
        table.emplace_back(node.first, static_cast<int>(reached.size()));
    }
    return table;
}

}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    auto table = reachTable(content);
    std::sort(table.begin(), table.end(),
              [](const auto& l, const auto& r) { return l.second > r.second; });
    // The list is non-empty, so the table has at least one row.
    return table.front().second;
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    const std::string first = content.front().getTitolo();
    for (const auto& row : reachTable(content))
        if (row.first == first) return row.second;
    return -1;
}
