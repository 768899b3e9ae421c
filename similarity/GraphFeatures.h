// The features of a query's dependence graph that a comparison counts:
// Weisfeiler-Lehman subtree patterns of its statements, that is each
// statement's label, then the label together with the kinds of the
// statements it depends on and that depend on it, a round further each
// time. Two graphs that differ only in the order of independent statements
// have the same features, and one changed label changes only its own.
#pragma once

#include "QueryGraph.h"

#include <cstdint>
#include <vector>

struct Feature {
    std::uint64_t hash = 0;
    std::uint32_t count = 0;
};

// Sorted by hash, each hash once.
using Features = std::vector<Feature>;

// Rounds of neighbourhoods beyond the labels themselves.
constexpr int featureRounds = 2;

Features graphFeatures(const QueryGraph& graph, int rounds = featureRounds);
