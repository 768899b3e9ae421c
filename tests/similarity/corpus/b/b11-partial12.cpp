/*
 * Answers four queries over the album list, returning -1 when it is empty. The author and price
 * queries sort copies and read the answer off the order, leaving the list itself untouched. The
 * two link queries first load the links into a hash multimap keyed by title, then walk it
 * depth-first, counting distinct link targets.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int ArchivioMusicale::metodo1() {
    if (content.empty())
        return -1;
    // one row per album: who made it, where it stands, what it costs
    struct Row {
        std::string who;
        int at;
        int cost;
    };
    struct WhoThenAt {
        bool operator()(const Row& p, const Row& q) const {
            if (p.who != q.who)
                return p.who < q.who;
            // Position orders rows of one author, so the first row of a block carries the earliest
            // position that the tie-break below reads.
            return p.at < q.at;
        }
    };
    std::vector<Row> rows;
    int at = 0;
    for (const Album& x : content)
        rows.push_back(Row{x.getAutore(), at++, x.getPrezzo()});
    std::sort(rows.begin(), rows.end(), WhoThenAt());

    // sorted, so every author is a block starting with their earliest album
    int topN = 0, topAt = 0, topSum = 0;
    std::size_t from = 0;
    while (from < rows.size()) {
        std::size_t to = from;
        int n = 0, sum = 0;
        while (to < rows.size() && rows[to].who == rows[from].who) {
            ++n;
            sum += rows[to].cost;
            ++to;
        }
        // Blocks come in author order, so a tie must compare positions: with two albums each, an
        // author first seen at 0 beats one first seen at 3.
        if (n > topN || (n == topN && rows[from].at < topAt)) {
            topN = n;
            topAt = rows[from].at;
            topSum = sum;
        }
        // to stopped at the next author's first row, and a block has at least one row, so the loop
        // always advances.
        from = to;
    }
    return topSum;
}

int ArchivioMusicale::metodo2() {
    if (content.empty())
        return -1;
    struct CheaperFirst {
        bool operator()(const Album& p, const Album& q) const {
            if (p.getPrezzo() != q.getPrezzo())
                return p.getPrezzo() < q.getPrezzo();
            // Only orders albums of equal price, so it cannot change the price returned.
            return p.getTipo() < q.getTipo();
        }
    };
    std::vector<Album> byCost(content.begin(), content.end());
    std::sort(byCost.begin(), byCost.end(), CheaperFirst());
    std::vector<Album>::const_iterator mid = byCost.begin();
    std::advance(mid, byCost.size() / 2);
    return mid->getPrezzo();
}

namespace {
using Links = std::unordered_multimap<std::string, std::string>;

Links links(const std::list<Album>& l) {
    Links g;
    // A multimap keeps the links of all albums that share a title.
    for (auto& a : l) g.emplace(a.getTitolo(), a.getCollegamentoA());
    return g;
}

int reach(const Links& g, const std::string& s) {
    std::unordered_set<std::string> seen;
    // Named through std::function so that the lambda can call itself; seen is shared by all levels
    // and stops cycles.
    std::function<void(const std::string&)> go = [&](const std::string& t) {
        auto [b, e] = g.equal_range(t);
        for (; b != e; ++b)
            if (seen.insert(b->second).second) go(b->second);
    };
    go(s);
    return int(seen.size());
}
}  // namespace

int ArchivioMusicale::metodo3() {
    if (content.empty()) return -1;
    const auto g = links(content);
    int best = 0;
    for (auto& a : content) best = std::max(best, reach(g, a.getTitolo()));
    return best;
}

int ArchivioMusicale::metodo4() {
    // The temporary table lives until the whole expression ends, so the reference reach holds
    // stays valid.
    return content.empty() ? -1 : reach(links(content), content.front().getTitolo());
}
