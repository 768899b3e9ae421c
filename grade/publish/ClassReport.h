// The class's page for the examiner: what the run was; over the archives
// that no later hand-in supersedes, one a student, how many built, how often
// each test passed, how many tests each passed and where the class went
// wrong; the signatures on more than one archive; every row, to sort and filter.
#pragma once

#include "Grade.h"
#include "RunFacts.h"

#include <string>
#include <vector>

// `feedbackFolder`, a URL path ending in "/", links each row to its feedback
// page there; empty, the rows are not links.
std::string classReport(const std::vector<Grade>& grades, const RunFacts& run,
                        const std::string& feedbackFolder);
