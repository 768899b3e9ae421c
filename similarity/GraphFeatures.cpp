#include "GraphFeatures.h"

#include <algorithm>
#include <string_view>

namespace {

std::uint64_t mixed(std::uint64_t seed, std::uint64_t value) {
    // The 64-bit finaliser of MurmurHash3 over the combination.
    std::uint64_t h = seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

std::uint64_t textHash(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return mixed(h, text.size());
}

}  // namespace

// What kind of statement a label is, without what it computes: the label up
// to its first parenthesis or `=` ("def:int", "if", "upd:int:+").
std::string_view kindOf(std::string_view label) {
    std::size_t cut = label.find_first_of(":(=");
    std::string_view kind = label.substr(0, cut);
    if (kind.size() > 3 && kind.substr(0, 3) == "if:") return "if";
    if (kind.size() > 4 && kind.substr(0, 4) == "ret:") return "ret";
    return kind;
}

// The statements' kinds, then each round's neighbourhood of kinds; a
// statement's own label with each.
Features graphFeatures(const QueryGraph& graph, int rounds) {
    std::size_t count = graph.labels.size();
    std::vector<std::uint64_t> own(count), kinds(count);
    for (std::size_t i = 0; i < count; ++i) {
        own[i] = textHash(graph.labels[i]);
        kinds[i] = textHash(kindOf(graph.labels[i]));
    }
    std::vector<std::uint64_t> all(own);
    std::vector<std::vector<std::uint64_t>> around(count);
    for (int round = 1; round <= rounds; ++round) {
        for (auto& neighbours : around) neighbours.clear();
        for (const auto& edge : graph.edges) {
            auto kind = static_cast<std::uint64_t>(edge.kind);
            around[edge.to].push_back(mixed(kind * 2, kinds[edge.from]));
            around[edge.from].push_back(mixed(kind * 2 + 1, kinds[edge.to]));
        }
        std::vector<std::uint64_t> next(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::sort(around[i].begin(), around[i].end());
            std::uint64_t neighbourhood = mixed(kinds[i], static_cast<std::uint64_t>(round));
            for (std::uint64_t neighbour : around[i])
                neighbourhood = mixed(neighbourhood, neighbour);
            next[i] = neighbourhood;
            // A statement's own label within the neighbourhood of kinds: one
            // changed label changes its own features, not its neighbours'.
            all.push_back(mixed(own[i], neighbourhood));
        }
        kinds = std::move(next);
    }
    std::sort(all.begin(), all.end());
    Features features;
    for (std::uint64_t h : all) {
        if (!features.empty() && features.back().hash == h) {
            ++features.back().count;
        } else {
            features.push_back({h, 1});
        }
    }
    return features;
}
