// The names the packager gives hand-ins, NAME.<16 hex digits of the
// archive's SHA-256>.tar.gz, so that a student who hands in again adds an
// archive beside the first instead of replacing it.
#pragma once

#include <optional>
#include <string>

// "mine" for "mine.0123456789abcdef.tar.gz" and for "mine.tar.gz".
std::string handInBaseName(const std::string& archive);

// The 16 hex digits of a hand-in name; nothing for another name.
std::optional<std::string> handInDigits(const std::string& archive);

// Whether the name's digits start `sha256`, or the name has none.
bool nameMatchesContent(const std::string& archive, const std::string& sha256);
