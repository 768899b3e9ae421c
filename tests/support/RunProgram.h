// Runs a built program of the kit for a whole-program test and collects what
// it wrote on each stream and how it ended.
#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    std::string out;
    std::string err;
    // The exit status, or -1 when the program was ended by a signal.
    int exitCode = -1;
    // The signal that ended the program, or 0.
    int signal = 0;
};

struct ProgramOptions {
    // Where the program runs; empty for the test's own working directory.
    std::string workingDirectory;
    // Written to the program's standard input, which is then closed.
    std::string input;
    // Extra "NAME=value" entries on top of the test's own environment.
    std::vector<std::string> environment;
};

// Starts argv[0] (a path, or a name looked up on PATH) with the argument
// vector argv and waits for it, reading both output streams as they come.
ProgramResult runProgram(const std::vector<std::string>& argv, const ProgramOptions& options = {});
