// The grades as a CSV table and as JSON, and a result file that appears
// whole or not at all.
#pragma once

#include "Grading.h"

#include <string>
#include <vector>

// One header row, then a row for each grade, in the order given. Fields are
// quoted as RFC 4180 asks, records end with CRLF; notes are joined by "; ".
std::string toCsv(const std::vector<Grade>& grades);

// An array with one object for each grade, with the compiler's messages too.
// Text that is not valid UTF-8 has its bad bytes replaced by U+FFFD.
std::string toJson(const std::vector<Grade>& grades);

// Writes `text` to a temporary file beside `path` and renames it to `path`;
// throws std::runtime_error on failure, leaving `path` as it was.
void writeWhole(const std::string& path, const std::string& text);
