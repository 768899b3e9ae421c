// What a student can learn from a failed test: the list of the failing
// compare reduced, one sandboxed host per candidate list, to a smallest list
// on which the submission's query still fails the same way, and told as
// out/explain tells it.
#pragma once

#include "Album.h"
#include "ExamineeHost.h"
#include "Grade.h"

#include <chrono>
#include <optional>
#include <vector>

// What the judge saw at the compare where a test failed.
struct FailedCompare {
    int test = 0;
    // The list that both archives held.
    std::vector<Album> albums;
    // The host's answer, when it gave one.
    std::optional<QueryReply> reply;
    // How the host ended, when it gave none.
    HostEnd end;
    // The limits of the test's host: its CPU time and the clock's backstop.
    Limits limits;
};

// How the test failed at that compare, without running anything more.
TestFeedback describeFailedCompare(const FailedCompare& failure);

// Runs the submission's query in fresh hosts made from `host` until the
// reduction ends or `budgetEnd` comes.
TestFeedback explainFailedCompare(const FailedCompare& failure, const SandboxedProgram& host,
                                  std::chrono::steady_clock::time_point budgetEnd);
