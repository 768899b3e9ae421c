// The class's page for the examiner: what the run was, how many submissions
// built, how often each test passed, how many tests the submissions passed,
// where the class went wrong, and every row, to sort and filter.
#pragma once

#include "Grading.h"
#include "RunFacts.h"

#include <string>
#include <vector>

// `feedbackFolder`, a URL path ending in "/", links each row to its feedback
// page there; empty, the rows are not links.
std::string classReport(const std::vector<Grade>& grades, const RunFacts& run,
                        const std::string& feedbackFolder);
