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

// What the command line asks for: explaining with `options`, or else printing
// `output` (the help) on standard output, or, when `error` is not empty, a
// usage error.
struct ParsedExplainOptions {
    std::optional<ExplainOptions> options;
    std::string output;
    std::string error;
};

extern const char* const explainUsage;

// `arguments` are those after the program's name.
ParsedExplainOptions parseExplainOptions(const std::vector<std::string>& arguments);
