// The grading ids of a test's own range, as CTest hands it to the grader in
// KIT_GRADE_FIRST_ID, for the tests that take those ids' locks or look at
// their processes, and the ordinary user a test grades as.
#pragma once

#include <sys/types.h>

constexpr uid_t gradingIdCount = 64;

// 60100, the grader's own default, when the test runs outside CTest.
uid_t firstGradingId();

// The ordinary user, without an account, that a test run as root grades as
// to show an examiner's grader: the last id of the test's range, which its
// graders run as root never reach, so that tests side by side never see one
// another's processes as their own.
uid_t examinerOfThisTest();
