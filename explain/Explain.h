// The explain tool: finds the first compare of a test that fails, reduces its
// list to a smallest one that still fails the same way, and shows it.
#pragma once

#include "ProgramBuild.h"

// Returns the process exit status: 0 after a run, whatever the verdict; 2
// after a usage error. `build` tells the program's own source, for the note
// that the program is older than it, and how a scratch main is built.
int runExplain(int argc, const char* const argv[], const ProgramBuild& build);
