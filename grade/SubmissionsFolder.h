// The folder of submissions, checked before anything is graded or made: a
// mistyped folder is a usage error that names it, not a failure to list it
// once the run has begun.
#pragma once

#include <string>

// Empty when the grader can list `folder`, otherwise what is wrong with it,
// for example "the folder of submissions /exams/2025 does not exist".
std::string submissionsFolderProblem(const std::string& folder);
