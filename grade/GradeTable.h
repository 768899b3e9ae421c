// The table of grades that the class report and a feedback page share: the
// CSV's columns, one row a grade, every cell escaped.
#pragma once

#include "Grading.h"

#include <string>
#include <vector>

// `feedbackFolder`, a URL path ending in "/", links each archive to its
// feedback page there; empty, the archives are not links.
std::string gradesTable(const std::vector<Grade>& grades, const std::string& feedbackFolder);
