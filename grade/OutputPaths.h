// Where the results the examiner asked for go: checked before anything is
// graded, so that a mistyped path costs a moment, not a whole run's
// results, and handed to publishing once everything is graded.
#pragma once

#include "Grade.h"
#include "Options.h"
#include "RunFacts.h"

#include <string>
#include <vector>

// Makes the feedback folder when it is missing. Empty when every path will
// do, otherwise what is wrong with the first that will not.
std::string outputPathProblem(const Options& options);

// Writes the table, the JSON, the feedback pages and the class report that
// `options` ask for (see Results.h); false when one could not be written.
bool writeResults(const Options& options, const std::vector<Grade>& grades, const RunFacts& run);
