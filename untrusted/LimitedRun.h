// Runs an untrusted program to its end or to its limits: its own process
// group, resource limits, a wall-clock limit, no input, both output streams
// collected, and, when the grader is root, another user's identity.
#pragma once

#include "ChildLimits.h"

#include <string>
#include <vector>

struct RunResult {
    // Each stream up to a bound; the rest is read and dropped.
    std::string out;
    std::string err;
    // The exit status, or -1 when a signal ended the program.
    int exitCode = -1;
    int signal = 0;
    // True when the wall-clock limit ended it.
    bool timedOut = false;
};

// Starts `program` (a path) with the argument vector `argv` in `directory`.
// The environment holds only PATH and LC_ALL=C.
RunResult runLimited(const std::string& program, const std::vector<std::string>& argv,
                     const std::string& directory, const Limits& limits, const Identity& identity);

// Ends every process left running as `identity`; nothing for the grader's own.
void endProcessesOf(const Identity& identity);
