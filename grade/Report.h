// The grades as a CSV table and as JSON, and a result file that appears
// whole or not at all.
#pragma once

#include "Grading.h"

#include <string>
#include <vector>

// The names of a grade's columns, as the CSV's header and the pages show them.
const std::vector<std::string>& gradeColumns();

// A grade's fields under those columns, as text; the notes joined by "; ".
std::vector<std::string> gradeFields(const Grade& grade);

// One record of fields: quoted as RFC 4180 asks, ended with CRLF, and a
// field that a spreadsheet would take for a formula with a leading "'".
std::string csvRecord(const std::vector<std::string>& fields);

// One header row, then a row for each grade, in the order given. Fields are
// quoted as RFC 4180 asks, records end with CRLF. A field that a spreadsheet
// would take for a formula gets a leading "'".
std::string toCsv(const std::vector<Grade>& grades);

// An array with one object for each grade, with the compiler's messages too,
// and every text as it was. Bytes that are not valid UTF-8 become U+FFFD.
std::string toJson(const std::vector<Grade>& grades);

// Writes `text` to a temporary file beside `path` and renames it to `path`;
// throws std::runtime_error on failure, leaving `path` as it was. A path
// that is not a regular file (a pipe, a device) is written into as it is.
void writeWhole(const std::string& path, const std::string& text);
