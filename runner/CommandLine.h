// The runner's command line: builds the two archives and the harness, reads
// at most two arguments and writes the verdict to standard output.
#pragma once

// Returns the process exit status: 0 after a test run, -1 after a
// command-line error.
int runCommandLine(int argc, const char* const argv[]);
