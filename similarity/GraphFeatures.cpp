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

Features graphFeatures(const QueryGraph& graph, int rounds) {
    std::size_t count = graph.labels.size();
    std::vector<std::uint64_t> current(count);
    for (std::size_t i = 0; i < count; ++i) current[i] = textHash(graph.labels[i]);
    std::vector<std::uint64_t> all(current);
    std::vector<std::vector<std::uint64_t>> around(count);
    for (int round = 1; round <= rounds; ++round) {
        for (auto& neighbours : around) neighbours.clear();
        for (const auto& edge : graph.edges) {
            auto kind = static_cast<std::uint64_t>(edge.kind);
            around[edge.to].push_back(mixed(kind * 2, current[edge.from]));
            around[edge.from].push_back(mixed(kind * 2 + 1, current[edge.to]));
        }
        std::vector<std::uint64_t> next(count);
        for (std::size_t i = 0; i < count; ++i) {
            std::sort(around[i].begin(), around[i].end());
            std::uint64_t h = mixed(current[i], static_cast<std::uint64_t>(round));
            for (std::uint64_t neighbour : around[i]) h = mixed(h, neighbour);
            next[i] = h;
        }
        current = std::move(next);
        all.insert(all.end(), current.begin(), current.end());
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
