// Submissions that share matches with one another: the pairs at or above the
// threshold joined into groups, so that a ring of three or more who copied
// shows as one.
#pragma once

#include "SourceComparison.h"

#include <cstddef>
#include <vector>

struct SimilarGroup {
    // Indices into the sources, in order.
    std::vector<std::uint32_t> members;
    // Indices into the comparison's pairs, the most similar first.
    std::vector<std::size_t> pairs;
};

// The flagged pairs: at or above `threshold` and standing at least
// `standing` robust standard deviations above the class, as indices into
// the comparison's pairs.
std::vector<std::size_t> pairsAtOrAbove(const Comparison& comparison, int threshold,
                                        double standing = defaultStanding);

// The groups of at least `smallest` members that those pairs join, the group
// of the most similar pair first.
std::vector<SimilarGroup> similarGroups(const Comparison& comparison, int threshold,
                                        double standing = defaultStanding,
                                        std::size_t smallest = 3);
