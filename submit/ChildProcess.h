// Starts the programs of one packager step from argument vectors, never
// through a shell, and waits for them the way `system` waits. A program that
// cannot be started is reported on the error stream; nothing else is checked.
#pragma once

#include <string>
#include <vector>

using ArgumentVector = std::vector<std::string>;

// Runs argv[0], found through the search path, with the arguments argv.
void runAndWait(const ArgumentVector& argv);

// Runs the producer with its standard output piped into the consumer's
// standard input, both side by side, and waits for both.
void runPipelineAndWait(const ArgumentVector& producer, const ArgumentVector& consumer);
