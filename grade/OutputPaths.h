// Checks, before anything is graded, that every result the examiner asked
// for can be written where it was asked for: a mistyped path costs a
// moment, not a whole run's results.
#pragma once

#include "Options.h"

#include <string>

// Makes the feedback folder when it is missing. Empty when every path will
// do, otherwise what is wrong with the first that will not.
std::string outputPathProblem(const Options& options);
