// The explain tool: finds the first compare of a test that fails, reduces its
// list to a smallest one that still fails the same way, and shows it.
#pragma once

// Returns the process exit status: 0 after a run, whatever the verdict; 2
// after a usage error.
int runExplain(int argc, const char* const argv[]);
