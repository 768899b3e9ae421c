// Grades every submission archive of a folder, several at a time, and
// writes the results once all are graded.
#pragma once

#include "Options.h"

// Returns the grader's exit status: 0 once every result is written, 1 when one
// could not be.
int gradeFolder(const Options& options);
