// Runs an untrusted program to its end or to its limits: its own process
// group, resource limits, a wall-clock limit, no input, both output streams
// collected, and, when the grader is root, another user's identity.
#pragma once

#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

struct Limits {
    int wallSeconds = 10;
    rlim_t cpuSeconds = 11;
    rlim_t addressSpace = rlim_t{1} << 30;
    rlim_t fileSize = rlim_t{1} << 20;
    // The most processes the identity may own; 0 leaves the limit alone.
    rlim_t processes = 0;
};

// Whom the program runs as: the grader's own user, or an unprivileged one.
struct Identity {
    bool switchUser = false;
    uid_t uid = 0;
    gid_t gid = 0;
};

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
