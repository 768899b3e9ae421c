// The class's page for the examiner: over the archives that no later hand-in
// supersedes, one a student, how many built, how often each test passed and
// how many tests each passed; the signatures on more than one; every row.
#pragma once

#include "Grading.h"

#include <string>
#include <vector>

// `feedbackFolder`, a URL path ending in "/", links each row to its feedback
// page there; empty, the rows are not links.
std::string classReport(const std::vector<Grade>& grades, const std::string& feedbackFolder);
