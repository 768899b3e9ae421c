// The rule of a test's time limit, the same in the runner, in explain and in
// the grader: the limit counts the processor time that the examinee's code
// spends, and a wall-clock backstop several times as long stops code that
// waits instead of computing (a sleep, a read that never ends).
#pragma once

#include <chrono>

// Room for a machine so busy that a test gets a tenth of a core: with every
// core busy and a whole test suite running beside it, a quarter was not.
constexpr int wallClockBackstopFactor = 10;

constexpr std::chrono::milliseconds wallClockBackstop(std::chrono::milliseconds processorLimit) {
    return processorLimit * wallClockBackstopFactor;
}
