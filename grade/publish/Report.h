// The grades as a CSV table and as JSON.
#pragma once

#include "Csv.h"
#include "Grade.h"

#include <string>
#include <vector>

// The names of a grade's columns, as the CSV's header and the pages show them.
const std::vector<std::string>& gradeColumns();

// A grade's fields under those columns, as text; the notes joined by "; ".
std::vector<std::string> gradeFields(const Grade& grade);

// One header row, then a row for each grade, in the order given. Fields are
// quoted as RFC 4180 asks, records end with CRLF. A field that a spreadsheet
// would take for a formula, blanks before it or not, gets a leading "'".
std::string toCsv(const std::vector<Grade>& grades);

// An array with one object for each grade, with the compiler's messages too,
// and every text as it was. Bytes that are not valid UTF-8 become U+FFFD.
std::string toJson(const std::vector<Grade>& grades);
