/*
 * Computes four figures from `content` by scanning the list directly, with -1 as the answer for an
 * empty list. The link queries go through reachable, which owns the set and the stack and lets
 * expand fill both until no title is left to follow. The author query keeps its two scans as
 * lambdas inside the method.
 */
#include "ArchivioMusicale.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// One step of the walk: push every unseen link of `node`.
void expand(const std::list<Album>& records, const std::string& node,
            std::set<std::string>& marked, std::vector<std::string>& queue) {
    for (const auto& rec : records) {
        if (rec.getTitolo() != node) {
            continue;
        }
        // insert reports whether the link was new. Pushing just the new ones ends the walk even
        // when links form a cycle.
        auto [_, added] = marked.insert(rec.getCollegamentoA());
        if (added) {
            queue.push_back(rec.getCollegamentoA());
        }
    }
}

int reachable(const std::list<Album>& records, const std::string& origin) {
    std::set<std::string> marked;
    std::vector<std::string> queue{origin};
    while (!queue.empty()) {
        // Taken from the back, so despite its name the vector works as a stack; the order does not
        // affect the final count.
        const std::string node = queue.back();
        queue.pop_back();
        expand(records, node, marked, queue);
    }
    // Marked titles all come from a record's link, so there can be no more of them than records.
    assert(marked.size() <= records.size());
    return static_cast<int>(marked.size());
}

std::optional<std::string> opening_title(const std::list<Album>& records) {
    if (records.empty()) {
        return std::nullopt;
    }
    return records.front().getTitolo();
}

} // namespace

int ArchivioMusicale::metodo4() {
    const auto origin = opening_title(content);
    if (!origin) {
        return -1;
    }
    return reachable(content, *origin);
}

int ArchivioMusicale::metodo3() {
    std::optional<int> widest;
    for (const auto& rec : content) {
        const int len = reachable(content, rec.getTitolo());
        if (!widest || len > *widest) {
            widest = len;
        }
    }
    if (widest) {
        // Starting from a record's own title, the walk matches that record at least and marks its
        // link, so the reach cannot be 0.
        assert(*widest >= 1);
    }
    return widest.value_or(-1);
}

int ArchivioMusicale::metodo2() {
    if (content.empty()) {
        return -1;
    }
    std::vector<int> costs;
    for (const auto& rec : content) {
        costs.push_back(rec.getPrezzo());
    }
    std::sort(costs.begin(), costs.end());
    return costs.at(costs.size() / 2);
}

int ArchivioMusicale::metodo1() {
    const auto by = [this](const std::string& artist) {
        int n = 0;
        for (const auto& rec : content) {
            if (rec.getAutore() == artist) {
                ++n;
            }
        }
        return n;
    };
    const auto sum_for = [this](const std::string& artist) {
        int sum = 0;
        for (const auto& rec : content) {
            if (rec.getAutore() == artist) {
                sum += rec.getPrezzo();
            }
        }
        return sum;
    };
    std::optional<std::string> lead;
    int lead_n = 0;
    for (const auto& rec : content) {
        const int n = by(rec.getAutore());
        // Equal counts do not replace the lead, so the author met first wins a tie.
        if (n > lead_n) {
            lead_n = n;
            lead = rec.getAutore();
        }
    }
    if (!lead) {
        return -1;
    }
    return sum_for(*lead);
}
