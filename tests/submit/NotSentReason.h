// Reads the packager's report of a submission that was not sent off its error
// stream, so that a test can check both where the line stands and what it says.
#pragma once

#include <optional>
#include <string>

// The reason given in the packager's not-sent line for the archive, when that
// line ends the error stream and is the only line of the packager's own on it;
// nothing otherwise.
std::optional<std::string> notSentReason(const std::string& err, const std::string& archiveName);
