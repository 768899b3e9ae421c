/*
 * Picks the flagged pairs of a comparison, joins their two sources in a DisjointSets, and reads
 * the groups off its roots once the last join is done, since a later join can change a root.
 */
#include "Groups.h"

#include "DisjointSets.h"

#include <algorithm>
#include <map>
#include <numeric>

std::vector<std::size_t> pairsAtOrAbove(const Comparison& comparison, int threshold,
                                        double standing) {
    std::vector<std::size_t> shown;
    const auto& pairs = comparison.pairs();
    // Stopping at the first pair below the threshold relies on the pairs being sorted from most to
    // least similar.
    for (std::size_t i = 0; i < pairs.size() && pairs[i].similarity >= threshold; ++i) {
        if (flagged(pairs[i], threshold, standing)) shown.push_back(i);
    }
    return shown;
}

std::vector<SimilarGroup> similarGroups(const Comparison& comparison, int threshold,
                                        double standing, std::size_t smallest) {
    std::vector<std::size_t> shown = pairsAtOrAbove(comparison, threshold, standing);
    DisjointSets sets(comparison.sources().size());
    for (std::size_t pair : shown)
        sets.join(comparison.pairs()[pair].a, comparison.pairs()[pair].b);

    // Groups in the order of their most similar pair, which comes first.
    std::map<std::size_t, std::size_t> groupOfRoot;
    std::vector<SimilarGroup> groups;
    for (std::size_t pair : shown) {
        std::size_t root = sets.root(comparison.pairs()[pair].a);
        // A new root gets the index of the group about to be appended; a known one keeps its own.
        // Pairs (0,1), (2,3), (1,4) give groups 0, 1, 0.
        auto [found, added] = groupOfRoot.emplace(root, groups.size());
        if (added) groups.emplace_back();
        groups[found->second].pairs.push_back(pair);
    }
    for (std::size_t i = 0; i < comparison.sources().size(); ++i) {
        auto found = groupOfRoot.find(sets.root(i));
        if (found != groupOfRoot.end()) {
            groups[found->second].members.push_back(static_cast<std::uint32_t>(i));
        }
    }
    // Dropped last, because groupOfRoot holds indices into groups.
    groups.erase(
        std::remove_if(groups.begin(), groups.end(),
                       [&](const SimilarGroup& group) { return group.members.size() < smallest; }),
        groups.end());
    return groups;
}
