// Reading the grader's HTML pages in a test.
#pragma once

#include <string>

// The text of the markup: tags dropped, the character references that the
// pages (and a browser's serializer) write turned back into characters.
std::string textOf(const std::string& html);

// The part of `html` from the first `start` after `after` to the next `end`;
// empty when either is missing.
std::string between(const std::string& html, const std::string& start, const std::string& end,
                    const std::string& after = "");
