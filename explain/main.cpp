// The explain tool's entry point.
#include "Explain.h"
#include "ProgramBuild.h"

int main(int argc, char* argv[]) { return runExplain(argc, argv, programBuild); }
