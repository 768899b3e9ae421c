/*
 * Gathers the album list into standard containers and reads each archive answer from them. The two
 * link queries build a title index and pass it to `reachable`, which explores it depth first; the
 * search for the largest count reuses one index for all its starts. Author ranking returns an
 * optional, whose empty state becomes -1, while the other queries test for an empty list up front.
 * The median comes from cumulative price counts.
 */
#include "ArchivioMusicale.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

struct AuthorStats {
    int albums = 0;
    int total = 0;
};

// The author with most albums (the earlier one on a tie) and their total.
[[nodiscard]] std::optional<AuthorStats> leaderOf(const std::list<Album>& albums) {
    std::unordered_map<std::string, AuthorStats> stats;
    for (const auto& album : albums) {
        auto& [count, total] = stats[album.getAutore()];
        ++count;
        total += album.getPrezzo();
    }
    std::optional<AuthorStats> leader;
    // This second pass follows list order, which the unordered map does not preserve; that order
    // is what decides a tie. The first pass created an entry for each of these authors, so `at`
    // finds them.
    for (const auto& album : albums)
        if (const auto& candidate = stats.at(album.getAutore());
            !leader || candidate.albums > leader->albums)
            leader = candidate;
    return leader;
}

using LinkIndex = std::unordered_multimap<std::string, std::string>;

[[nodiscard]] LinkIndex indexLinks(const std::list<Album>& albums) {
    LinkIndex index;
    for (const auto& album : albums)
        index.emplace(album.getTitolo(), album.getCollegamentoA());
    return index;
}

[[nodiscard]] int reachable(const LinkIndex& index, std::string_view start) {
    // Holds titles arrived at through a link, which is why the start is missing until a link leads
    // to it. One album linking to itself gives 1.
    std::unordered_set<std::string> seen;
    std::vector<std::string> todo{std::string(start)};
    while (!todo.empty()) {
        // The title is moved out before the pop destroys its slot, and it must stay alive for the
        // lookup below.
        const std::string title = std::move(todo.back());
        todo.pop_back();
        const auto [from, to] = index.equal_range(title);
        // Only a newly inserted title is pushed, so loops in the links cannot keep the stack
        // filled.
        for (auto link = from; link != to; ++link)
            if (auto [where, fresh] = seen.insert(link->second); fresh)
                todo.push_back(*where);
    }
    return static_cast<int>(seen.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    if (const auto leader = leaderOf(content))
        return leader->total;
    return -1;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;

    std::map<int, int> histogram;
    for (const auto& album : content)
        ++histogram[album.getPrezzo()];

    // Zero-based index into the sorted prices; it is below the size for a non-empty list, so some
    // price in the histogram covers it.
    const auto wanted = static_cast<int>(content.size() / 2);
    int before = 0;
    for (const auto& [price, times] : histogram) {
        // `before` counts the albums with a lower price. For 1, 5, 5 `wanted` is 1: price 1
        // reaches only 1, which is not greater, then 1 + 2 is, so 5 is returned.
        if (before + times > wanted)
            return price;
        before += times;
    }
    return -1;  // not reached: the counts add up to the size
}

int ArchivioMusicale::metodo3() {
    if (content.empty())
        return -1;

    const auto index = indexLinks(content);
    int best = -1;
    // Keeps albums with a repeated title from starting the same walk again.
    std::unordered_set<std::string> tried;
    for (const auto& album : content)
        if (auto title = album.getTitolo(); tried.insert(title).second)
            if (const int size = reachable(index, title); size > best)
                best = size;
    return best;
}

int ArchivioMusicale::metodo4() {
    if (content.empty())
        return -1;
    return reachable(indexLinks(content), content.front().getTitolo());
}
