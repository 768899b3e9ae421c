/*
 * Computes the archive answers with per-query hash tables, returning -1 when `content` is empty.
 * `walkFrom` both builds the link table and explores it, so a query that starts from many titles
 * rebuilds the table for each one. The author query keeps its two-pass ranking in a local lambda,
 * while the price query accumulates counts from an ordered map until it reaches the middle
 * position.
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

struct Tally {
    int records = 0;
    int money = 0;
};

using Edges = std::unordered_multimap<std::string, std::string>;

// Builds the edge table and walks it from `origin` in one go.
[[nodiscard]] int walkFrom(const std::list<Album>& records, std::string_view origin) {
    Edges edges;
    for (const auto& rec : records)
        edges.emplace(rec.getTitolo(), rec.getCollegamentoA());

    std::unordered_set<std::string> met;
    // `origin` is copied into an owned string here and is not added to `met`, so it is counted
    // only when a link points back to it.
    std::vector<std::string> stack{std::string(origin)};
    while (!stack.empty()) {
        const std::string name = std::move(stack.back());
        stack.pop_back();
        // A title that no album carries gives an empty range. Such a title still counts as met but
        // leads nowhere further.
        const auto [lo, hi] = edges.equal_range(name);
        for (auto e = lo; e != hi; ++e)
            if (auto [pos, isNew] = met.insert(e->second); isNew)
                stack.push_back(*pos);
    }
    return static_cast<int>(met.size());
}

}  // namespace

int ArchivioMusicale::metodo1() {
    auto topTally = [this]() -> std::optional<Tally> {
        std::unordered_map<std::string, Tally> byArtist;
        for (const auto& rec : content) {
            // The bindings refer to the stored Tally, so the updates land in the map. An author
            // seen for the first time starts from zero in both fields.
            auto& [records, money] = byArtist[rec.getAutore()];
            ++records;
            money += rec.getPrezzo();
        }
        std::optional<Tally> top;
        // Walking `content` rather than the map makes ties predictable: the author whose album
        // comes first in the list stays on top.
        for (const auto& rec : content)
            if (const auto& t = byArtist.at(rec.getAutore()); !top || t.records > top->records)
                top = t;
        return top;
    };

    if (const auto top = topTally(); top.has_value())
        return top->money;
    else
        return -1;
}

int ArchivioMusicale::metodo2() {
    if (!content.empty()) {
        std::map<int, int> perPrice;
        for (const auto& rec : content)
            ++perPrice[rec.getPrezzo()];

        // Middle position in ascending order, the higher of the two when the size is even. Prices
        // 4, 6 give 1: after 4, `below` is 1, and 1 + 1 exceeds 1 at cost 6.
        const auto target = static_cast<int>(content.size() / 2);
        int below = 0;
        for (const auto& [cost, n] : perPrice) {
            if (below + n > target)
                return cost;
            below += n;
        }
    }
    return -1;
}

int ArchivioMusicale::metodo3() {
    if (!content.empty()) {
        int most = -1;
        std::unordered_set<std::string> done;
        // The insert copies `name`, so it can still be used for the walk; a false `second` means
        // this title was already tried.
        for (const auto& rec : content)
            if (auto name = rec.getTitolo(); done.insert(name).second)
                if (const int n = walkFrom(content, name); n > most)
                    most = n;
        return most;
    }
    return -1;
}

int ArchivioMusicale::metodo4() {
    if (!content.empty())
        return walkFrom(content, content.front().getTitolo());
    return -1;
}
