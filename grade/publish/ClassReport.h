// The class's page for the examiner: what the run was; over the archives
// that no later hand-in supersedes, one a student, how many built, how often
// each test passed, how many tests each passed and where the class went
// wrong; the signatures on more than one archive; every row, to sort and filter.
#pragma once

#include "Grade.h"
#include "Roster.h"
#include "RunFacts.h"

#include <string>
#include <vector>

// The course's roster, when the grades were matched to it, and whether its
// students are listed by name rather than in its order.
struct ReportRoster {
    const Roster* roster = nullptr;
    bool byName = false;
};

// `feedbackFolder`, a URL path ending in "/", links each row to its feedback
// page there; empty, the rows are not links. With a roster the report counts
// its students and lists each of them.
std::string classReport(const std::vector<Grade>& grades, const RunFacts& run,
                        const std::string& feedbackFolder, const ReportRoster& students = {});
