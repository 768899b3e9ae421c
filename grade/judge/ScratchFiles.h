// The files the judge lays out in a scratch folder for the sandboxed
// compiler, read and written whole, and the first line of what a program
// or a submission wrote.
#pragma once

#include <filesystem>
#include <string>

// The file's bytes, or an empty string when it cannot be read.
std::string readWhole(const std::filesystem::path& path);

// Writes `text` as the whole file, readable by every grading user (0644);
// throws std::runtime_error when it cannot.
void writeReadable(const std::filesystem::path& path, const std::string& text);

// Up to the first line break, without the carriage return of a CR LF.
std::string firstLine(const std::string& text);
