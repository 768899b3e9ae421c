// Writes what a grading run found, in one place apart from the judging: the
// order in which the results are written and what becomes of one that
// cannot be.
#pragma once

#include "Grade.h"
#include "RunFacts.h"

#include <string>
#include <vector>

// Where each result goes; an empty path is a result not asked for, but for
// the CSV, which then goes to standard output.
struct ResultFiles {
    std::string csv;
    std::string json;
    // The class report, and the folder of the feedback pages.
    std::string report;
    std::string feedbackFolder;
};

// Writes the most needed first: the CSV (to standard output without --csv),
// the JSON, each feedback page, the class report. Each is written whole or
// not at all; one that cannot be is said on the error stream, and the rest
// are still written. Returns false when anything was not written.
bool writeResults(const ResultFiles& files, const std::vector<Grade>& grades, const RunFacts& run);
