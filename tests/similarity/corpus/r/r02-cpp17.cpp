/*
 * Computes an author total, a middle price and link counts from the albums in content, returning
 * -1 when there are none. Link counts come from a title-to-link multimap that is built once per
 * call and then only read by the walk. The walk keeps a set of found targets and a stack of titles
 * still to follow, and the two grow together.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using LinkTable = std::unordered_multimap<std::string, std::string>;

LinkTable linkTable(const std::list<Album>& albums) {
    LinkTable table;
    for (const auto& album : albums) table.emplace(album.getTitolo(), album.getCollegamentoA());
    return table;
}

// Titles reached from `from` through one or more links.
std::size_t reachableCount(const LinkTable& table, std::string_view from) {
    // The start title is left out, so it is counted only when some link reaches it.
    std::unordered_set<std::string> seen;
    std::vector<std::string> frontier{std::string(from)};
    while (!frontier.empty()) {
        // An owned copy is needed: pop_back destroys the slot, and later pushes may reallocate the
        // vector.
        std::string current = std::move(frontier.back());
        frontier.pop_back();
        // Gives the links of all albums with this title. The range is empty for a target that no
        // album carries, so such a target is counted but leads nowhere.
        auto [first, last] = table.equal_range(current);
        for (auto it = first; it != last; ++it) {
            if (auto [pos, fresh] = seen.insert(it->second); fresh) frontier.push_back(*pos);
        }
    }
    return seen.size();
}

std::optional<std::string> leadingAuthor(const std::list<Album>& albums) {
    std::unordered_map<std::string, int> tally;
    for (const auto& album : albums) ++tally[album.getAutore()];
    std::optional<std::string> leader;
    int best = 0;
    for (const auto& album : albums) {
        // The first album has n of at least 1 and so sets the leader; later authors need a
        // strictly higher count to replace it.
        if (int n = tally[album.getAutore()]; n > best) {
            best = n;
            leader = album.getAutore();
        }
    }
    return leader;
}

} // namespace

int ArchivioMusicale::metodo1() {
    const auto leader = leadingAuthor(content);
    // No leader means that content is empty.
    if (!leader) return -1;
    int total = 0;
    for (const auto& album : content)
        if (album.getAutore() == *leader) total += album.getPrezzo();
    return total;
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    prices.reserve(content.size());
    for (const auto& album : content) prices.push_back(album.getPrezzo());
    // For an even count this is the upper middle: with 4 prices the offset is 2, the third
    // smallest.
    const auto middle = prices.begin() + static_cast<std::ptrdiff_t>(prices.size() / 2);
    std::nth_element(prices.begin(), middle, prices.end());
    return *middle;
}

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const auto table = linkTable(content);
    std::size_t best = 0;
    for (const auto& [title, link] : table) best = std::max(best, reachableCount(table, title));
    return static_cast<int>(best);
}

int ArchivioMusicale::metodo4() {
    if (content.empty()) return -1;
    // The temporary table lives until the full expression ends, so the reference inside the walk
    // stays valid.
    return static_cast<int>(reachableCount(linkTable(content), content.front().getTitolo()));
}
