// Reading the grader's HTML pages in a test.
#pragma once

#include <string>
#include <vector>

// The text of the markup: tags dropped, the character references that the
// pages (and a browser's serializer) write turned back into characters.
std::string textOf(const std::string& html);

// The part of `html` from the first `start` after `after` to the next `end`;
// empty when either is missing.
std::string between(const std::string& html, const std::string& start, const std::string& end,
                    const std::string& after = "");

// RFC 4180 records with CRLF line ends, as the grader writes them.
std::vector<std::vector<std::string>> parseCsv(const std::string& text);

// Each row (<tr>, with attributes or without) of a table body, as the raw
// HTML of its cells.
std::vector<std::vector<std::string>> tableRows(const std::string& body);
