/*
 * Answers the four queries with standard algorithms over hash tables and a copied price vector.
 * metodo1 makes one pass to count authors, one to choose the winner and one to add up prices.
 * metodo3 and metodo4 turn the list into a link table and let reachable_count walk it, metodo3
 * from each distinct title and metodo4 from the first album's title alone.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using LinkTable = std::unordered_map<std::string, std::vector<std::string>>;

LinkTable build_link_table(const std::list<Album>& albums) {
    LinkTable table;
    for (const auto& album : albums) {
        table[album.getTitolo()].push_back(album.getCollegamentoA());
    }
    return table;
}

int reachable_count(const LinkTable& table, const std::string& start) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> todo{start};
    while (!todo.empty()) {
        const std::string node = todo.back();
        todo.pop_back();
        // The table is const, so find is used; operator[] would add an entry for each unknown
        // title and could not be called here.
        const auto found = table.find(node);
        if (found == table.end()) continue;
        for (const auto& target : found->second) {
            // Marking a title as it is queued, not when it is taken out, keeps duplicates off the
            // stack and stops cycles. A->B, B->A yields 2 from A, as the start is reached again.
            if (seen.insert(target).second) todo.push_back(target);
        }
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (content.empty()) return -1;

    std::unordered_map<std::string, int> counts;
    for (const auto& album : content) ++counts[album.getAutore()];

    // first album wins ties, so scan in list order and keep strict improvements only
    std::string top_author;
    int top_count = 0;
    for (const auto& album : content) {
        const int c = counts[album.getAutore()];
        if (c > top_count) {
            top_count = c;
            top_author = album.getAutore();
        }
    }

    // The total passes through unchanged for other authors. The initial 0 is an int, which makes
    // the whole sum an int.
    return std::accumulate(content.begin(), content.end(), 0, [&](int total, const Album& album) {
        return album.getAutore() == top_author ? total + album.getPrezzo() : total;
    });
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;

    std::vector<int> prices;
    prices.reserve(content.size());
    std::transform(content.begin(), content.end(), std::back_inserter(prices),
                   [](const Album& album) { return album.getPrezzo(); });
    // Integer division picks the upper of the two middle positions for an even count: 4 prices use
    // index 2.
    const auto middle = prices.begin() + static_cast<long>(prices.size() / 2);
    std::nth_element(prices.begin(), middle, prices.end());
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;

    const LinkTable table = build_link_table(content);
    // Here accumulate carries a running maximum, not a sum; best is the largest count so far.
    return std::accumulate(table.begin(), table.end(), 0,
                           [&](int best, const LinkTable::value_type& entry) {
                               return std::max(best, reachable_count(table, entry.first));
                           });
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    return reachable_count(build_link_table(content), content.front().getTitolo());
}
