// The scratch main that explain prints, taken from its output as an examinee
// takes it: the lines to paste, and the command that builds and runs them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct ScratchMain {
    // The lines to paste, each with its line end, as printed.
    std::string lines;
    std::string command;
};

// Empty when the output holds no scratch main and its command.
std::optional<ScratchMain> scratchMainIn(const std::string& explainOutput);

// The output without the command's two lines, for a comparison of the rest.
std::string withoutScratchCommand(const std::string& explainOutput);

// Writes `folder`/scratch.cpp: the two includes that explain names, and a
// main that holds the pasted lines.
void writeScratchSource(const std::filesystem::path& folder, const ScratchMain& scratch);
