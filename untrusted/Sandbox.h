// Starts a program of the examinee's behind walls that are raised in its own
// process between clone and exec, so that they already hold when the loader
// runs the first code of the submission (IFUNC resolvers, .preinit_array,
// static initializers): new PID, network and IPC namespaces, a root folder
// that holds only the program, an unprivileged id, resource limits and the
// system-call allowlist.
#pragma once

#include "ChildLimits.h"

#include <array>
#include <string>
#include <sys/types.h>

struct SandboxedProgram {
    // The folder that becomes the program's root; it holds the program alone.
    std::string jail;
    // The program's path inside the jail, e.g. "/host".
    std::string program;
    Limits limits;
    Identity identity;
};

// Starts the program with `descriptors` as its descriptors 0 to 3 and an
// empty environment; returns its process id. Throws std::runtime_error that
// names the wall that could not be raised: nothing runs unsandboxed.
pid_t startSandboxed(const SandboxedProgram& sandboxed, const std::array<int, 4>& descriptors);

// Waits for a started program to end and returns its wait status.
int waitForEnd(pid_t pid);

// Raises every wall for `identity` in a child that then exits without
// starting anything. Empty when they all hold, otherwise what is missing.
std::string sandboxProblem(const Identity& identity);
