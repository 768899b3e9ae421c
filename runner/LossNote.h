// The lines the runner writes on the error stream after its verdicts: for
// each lost test, what happened to it and what to do next; for `make run`,
// the next step for the first test that failed otherwise.
#pragma once

#include "RunState.h"

#include <chrono>
#include <string>

// For example "Test 3 (metodo3) ran past its time limit of 10 s of CPU time
// and counts as failed; `make explain T=3` finds the smallest list on which
// it does not end (KIT_TEST_TIMEOUT=SECONDS sets another limit)."
std::string describeLoss(const LostTest& lost, std::chrono::milliseconds limit, bool sanitized);

// "Test 2 (metodo2) fails: `out/main 2 7093` shows where it goes wrong, `make
// explain T=2` the smallest list."
std::string describeNextStep(int test);

// The environment variable with which `make run` asks for that line.
extern const char* const nextStepVariable;
