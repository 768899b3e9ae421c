// Reading a whole file for a test that compares what a program wrote.
#pragma once

#include <filesystem>
#include <string>

// The file's bytes, or an empty string when it cannot be opened.
std::string readFile(const std::filesystem::path& path);
