// The class's page for the examiner: how many submissions built, how often
// each test passed, how many tests the submissions passed, and every row.
#pragma once

#include "Grading.h"

#include <string>
#include <vector>

// `feedbackFolder`, a URL path ending in "/", links each row to its feedback
// page there; empty, the rows are not links.
std::string classReport(const std::vector<Grade>& grades, const std::string& feedbackFolder);
