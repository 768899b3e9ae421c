// Writes what a grading run found, in one place apart from the judging: the
// order in which the results are written and what becomes of one that
// cannot be.
#pragma once

#include "ClassReport.h"
#include "Grade.h"
#include "Gradebook.h"
#include "ResultFile.h"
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
    // With a roster: the gradebook and its form, and how the report lists
    // the roster's students.
    std::string gradebook;
    GradebookSettings gradebookSettings;
    ReportRoster students;
};

// Writes the most needed first: the CSV (to standard output without --csv),
// the JSON, the gradebook, each feedback page, the class report. Each is written whole or
// not at all; one that cannot be is said on the error stream, and the rest
// are still written. Returns false when anything was not written.
bool writeResults(const ResultFiles& files, const std::vector<Grade>& grades, const RunFacts& run);

// The same in two steps, so that a run writes all its results under
// temporary names before any takes its name: each result is added to
// `pending` in that order (false when one could not be written), and a
// grader being stopped stops between the feedback pages...
bool prepareResults(const ResultFiles& files, const std::vector<Grade>& grades, const RunFacts& run,
                    std::vector<PendingResult>& pending);
// ...and then each takes its name, in the same order; false when one could
// not.
bool commitResults(std::vector<PendingResult>& pending);
