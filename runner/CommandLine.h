// The runner's command line: builds the two archives and the harness, reads
// at most two arguments and writes the verdict to standard output.
#pragma once

#include "ProgramBuild.h"

// Returns the process exit status: 0 after a test run, -1 after a
// command-line error. `build` tells the program's own source, for the note
// that the program is older than it.
int runCommandLine(int argc, const char* const argv[], const ProgramBuild& build);
