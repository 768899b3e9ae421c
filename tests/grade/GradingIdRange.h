// The grading ids of a test's own range, as CTest hands it to the grader in
// KIT_GRADE_FIRST_ID, for the tests that take those ids' locks or look at
// their processes.
#pragma once

#include <sys/types.h>

constexpr uid_t gradingIdCount = 64;

// 60100, the grader's own default, when the test runs outside CTest.
uid_t firstGradingId();
