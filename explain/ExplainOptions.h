// The explain tool's command line: a test number, 1 to 4, and optionally
// "--timeout SECONDS", the time limit of each compare.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct ExplainOptions {
    int test = 0;
    std::chrono::milliseconds timeLimit{3000};
};

extern const char* const explainUsage;

// Empty when the arguments (without the program name) are not a valid
// command line.
std::optional<ExplainOptions> parseExplainOptions(const std::vector<std::string>& arguments);
