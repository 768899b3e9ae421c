// What a query does, as a dependence graph that disguises do not change: its
// statements, with the helpers, lambdas and local functors it reaches
// inlined, the standard algorithms read as the loops they stand for, every
// loop in one form, names and spellings replaced by canonical types and
// operations; only the statements its returns depend on (a backward slice),
// joined by data and control dependences, whatever their order.
#pragma once

#include "SyntaxTree.h"

#include <cstdint>
#include <string>
#include <vector>

enum class Dependence : std::uint8_t { Data, Control };

struct DependenceEdge {
    std::uint32_t from = 0;
    std::uint32_t to = 0;
    Dependence kind = Dependence::Data;
};

struct QueryGraph {
    // One normalised label for each statement that is kept.
    std::vector<std::string> labels;
    // Where each statement stands in the source: [begin, end).
    std::vector<std::uint32_t> begins;
    std::vector<std::uint32_t> ends;
    std::vector<DependenceEdge> edges;
};

// The graph of `ArchivioMusicale::metodoN` (1 to 4) in the tree; empty when
// the source defines no such query.
QueryGraph queryGraph(const SyntaxTree& tree, int query);

// The node of that query's definition, or -1.
std::int64_t queryDefinition(const SyntaxTree& tree, int query);

// The definitions that the query reaches (itself first): functions, and the
// records whose functors it uses.
std::vector<std::uint32_t> reachedDefinitions(const SyntaxTree& tree, std::uint32_t query);
