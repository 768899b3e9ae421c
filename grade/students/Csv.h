// CSV as spreadsheets and learning platforms write it (RFC 4180): reading an
// examiner's export, and writing records that no spreadsheet runs as a formula.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A text that is not CSV: a quote left open, or text after a closing quote.
class CsvError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using CsvRow = std::vector<std::string>;

// The records of `text`, fields split at `delimiter`, quotes removed; a
// byte-order mark at the start is dropped, records end with LF or CRLF, and
// blank lines are left out. Throws CsvError naming the line.
std::vector<CsvRow> parseCsv(std::string_view text, char delimiter);

// ';' when the first line, outside quotes, holds more semicolons than
// commas (the export of a spreadsheet set to a language that writes decimal
// commas), ',' otherwise.
char csvDelimiter(std::string_view text);

// One record: fields quoted as RFC 4180 asks, ended with CRLF, a field that
// a spreadsheet would take for a formula (blanks or invisible characters
// before it or not) with a leading "'", and U+FFFD for a NUL byte.
std::string csvRecord(const std::vector<std::string>& fields);
