// The figures of every pair as the rows of a table: the CSV that the grader
// and out/similarity write.
#pragma once

#include "SourceComparison.h"

#include <string>
#include <vector>

// archive_a, archive_b, similarity, metodo1 to metodo4, signature_a,
// signature_b; then standing, flagged, and each query's figure from its
// graph (graph1 to graph4) and from tiling (tiling1 to tiling4); then how
// many of the background's independent pairs score as high
// (independent_as_high) and the estimated chance that independent work
// shares that much (chance).
const std::vector<std::string>& similarityColumns();

// One row for every pair, in the comparison's order (the most similar first).
std::vector<std::vector<std::string>> similarityRows(const Comparison& comparison, int threshold,
                                                     double standing);
