// The line the runner writes on the error stream for each lost test, after
// its verdicts: what happened to the test and what to do next.
#pragma once

#include "RunState.h"

#include <chrono>
#include <string>

// For example "Test 3 (metodo3) ran past its time limit of 10 s of CPU time
// and counts as failed; `make explain T=3` finds the smallest list on which
// it does not end (KIT_TEST_TIMEOUT=SECONDS sets another limit)."
std::string describeLoss(const LostTest& lost, std::chrono::milliseconds limit, bool sanitized);
