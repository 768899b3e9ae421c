/*
 * Answers author, price and link questions about the albums in content using hash tables and
 * standard algorithms, with -1 for an empty list. For links, the albums become a title-to-link
 * multimap, and a walk from one title gathers the distinct targets in a set whose size is the
 * answer. For authors, a tally is built first and the list is then read again in order to choose
 * the leader.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <deque>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

using LinkTable = std::unordered_multimap<std::string, std::string>;

// A multimap keeps one entry per album, so albums that share a title all keep their links.
LinkTable linkTable(const std::list<Album>& albums) {
    LinkTable table;
    std::for_each(albums.begin(), albums.end(), [&table](const Album& album) {
        table.emplace(album.getTitolo(), album.getCollegamentoA());
    });
    return table;
}

// The start is queued but not put in seen, so it counts only if a link leads back to it: A to B
// and B to A, from A, gives 2.
std::size_t reachableCount(const LinkTable& table, std::string_view from) {
    std::unordered_set<std::string> seen;
    std::deque<std::string> frontier{std::string(from)};
    auto expand = [&](const std::string& current) {
        auto [first, last] = table.equal_range(current);
        for (auto it = first; it != last; ++it) {
            // Only a target seen for the first time is queued, which is what stops the walk on
            // cycles.
            if (auto [pos, fresh] = seen.insert(it->second); fresh) frontier.push_back(*pos);
        }
    };
    while (!frontier.empty()) {
        // Taken out before pop_back, which destroys the element.
        std::string current = std::move(frontier.back());
        frontier.pop_back();
        expand(current);
    }
    return seen.size();
}

std::optional<std::string> leadingAuthor(const std::list<Album>& albums) {
    std::unordered_map<std::string, int> tally;
    for (const auto& album : albums) ++tally[album.getAutore()];
    std::optional<std::string> leader;
    int best = 0;
    // Reads the list rather than the tally, whose order is unspecified, so the earliest listed
    // author wins a tie.
    for (const auto& album : albums) {
        if (int n = tally[album.getAutore()]; n <= best) {
            continue;
        } else {
            best = n;
            leader = album.getAutore();
        }
    }
    return leader;
}

} // namespace

int ArchivioMusicale::metodo1() {
    // An empty list yields no leader, so the -1 case needs no separate check.
    if (const auto leader = leadingAuthor(content); leader) {
        return std::accumulate(content.begin(), content.end(), 0,
                               [&](int total, const Album& album) {
                                   return album.getAutore() == *leader ? total + album.getPrezzo()
                                                                       : total;
                               });
    } else {
        return -1;
    }
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::deque<int> prices(content.size());
        std::transform(content.begin(), content.end(), prices.begin(),
                       [](const Album& album) { return album.getPrezzo(); });
        const auto middle = prices.begin() + static_cast<std::ptrdiff_t>(prices.size() / 2);
        // Puts at middle the value a full sort would place there, leaving the rest only
        // partitioned around it.
        std::nth_element(prices.begin(), middle, prices.end());
        return *middle;
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        const auto table = linkTable(content);
        std::size_t best = 0;
        // A title shared by several albums is walked once per entry; the repeats give the same
        // count and do not alter the maximum.
        for (const auto& [title, link] : table) best = std::max(best, reachableCount(table, title));
        return static_cast<int>(best);
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty())
        return static_cast<int>(reachableCount(linkTable(content), content.front().getTitolo()));
    return -1;
}
