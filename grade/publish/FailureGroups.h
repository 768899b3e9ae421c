// Where a class went wrong: the submissions that failed a test, grouped by
// the reason the kit found, so that an examiner sees at once which mistakes
// many students made.
#pragma once

#include "Grade.h"

#include <vector>

struct FailedSubmission {
    const Grade* grade = nullptr;
    // How it failed the test itself.
    const TestFeedback* failure = nullptr;
};

struct FailureGroup {
    // The reason the members share: the one that stands for the first of them.
    const TestFeedback* reason = nullptr;
    // In the order of the grades given.
    std::vector<FailedSubmission> members;
};

// The grades that failed `test` (1 to 4), grouped by their smallest failing
// list and both answers on it where the reducer found one, and otherwise by
// the kind of failure; the largest group first, then in the order of their
// first members. Copies of one source always share a group: they take the
// reason of the first copy whose search for the smallest list was complete.
std::vector<FailureGroup> failureGroups(const std::vector<Grade>& grades, int test);
