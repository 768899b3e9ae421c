// The archive's base name: the rules it must keep for the archive to be made
// and handed in, and the name under which the server keeps the hand-in.
#pragma once

#include <optional>
#include <string>

// The rule that the base name breaks, as a message, or nothing when it can be
// used: it must not be empty, must not hold a slash or a NUL byte, and must
// leave room for the hand-in name within a file name's length.
std::optional<std::string> archiveNameProblem(const std::string& baseName);

// "NAME.<the first 16 hex digits of the SHA-256>.tar.gz": two different
// archives never share it, and the same archive always gets it.
std::string handInName(const std::string& baseName, const std::string& sha256);
