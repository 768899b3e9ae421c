// The test runner's entry point.
#include "CommandLine.h"
#include "ProgramBuild.h"

int main(int argc, char* argv[]) { return runCommandLine(argc, argv, programBuild); }
