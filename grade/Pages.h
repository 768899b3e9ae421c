// Writes the pages the examiner asked for: a feedback page for each
// submission into the --feedback folder, and the class report.
#pragma once

#include "Grading.h"
#include "Options.h"
#include "RunFacts.h"

#include <vector>

// Makes the feedback folder when it is asked for and missing, so that a
// folder that cannot be made stops the grader before any grading.
void prepareFeedbackFolder(const Options& options);

// Each page is written whole or not at all; throws std::runtime_error when
// one cannot be written.
void writePages(const Options& options, const std::vector<Grade>& grades, const RunFacts& run);
