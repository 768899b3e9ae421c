// Runs a sandboxed program, the compiler, to its end or to its limits: no
// input, both output streams collected up to a bound, a wall-clock limit.
#pragma once

#include "Sandbox.h"

#include <chrono>
#include <string>

struct RunResult {
    // Each stream up to a bound; the rest is read and dropped.
    std::string out;
    std::string err;
    // False when the walls could not be raised and the program never ran;
    // `err` then says why.
    bool ran = true;
    // The exit status, or -1 when a signal ended the program.
    int exitCode = -1;
    int signal = 0;
    // True when the wall-clock limit ended it.
    bool timedOut = false;
};

RunResult runLimited(const SandboxedProgram& program);

// Ends every process left running as `identity`, and waits until they have
// gone, reaped too; nothing for the grader's own. Throws std::runtime_error
// naming what is left when they are still there after `within`.
void endProcessesOf(const Identity& identity,
                    std::chrono::milliseconds within = std::chrono::seconds(30));
