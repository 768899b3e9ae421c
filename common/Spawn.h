// Starts a program from an argument vector, never through a shell, with
// posix_spawn: the descriptors it gets, its folder, its environment and its
// signal state are set in the child before the program runs.
#pragma once

#include "Child.h"

#include <optional>
#include <signal.h>
#include <string>
#include <vector>

// A descriptor of this process that the program gets as `to`.
struct Redirection {
    int from;
    int to;
};

struct SpawnRequest {
    // The program, a path or a name looked up on PATH, then its arguments.
    std::vector<std::string> argv;
    // Moved into place in this order. A `from` is none of the targets (pipes
    // made while 0 to 2 are open never are). Every other descriptor of this
    // process that is close-on-exec stays out of the program.
    std::vector<Redirection> descriptors;
    // Empty: this process's.
    std::string workingDirectory;
    // "NAME=value" entries, the whole environment; none: this process's.
    std::optional<std::vector<std::string>> environment;
    // Signals the program gets with their default action, and its signal
    // mask; none: as they are in this process.
    std::optional<sigset_t> defaultSignals;
    std::optional<sigset_t> signalMask;
    // The program begins a process group of its own, which can be ended as a
    // whole (kill with the group's id, the program's pid, negated).
    bool newProcessGroup = false;
};

// The program started, or posix_spawn's error number, such as ENOENT for a
// program that is not there.
Started spawnChild(const SpawnRequest& request);
