// The marks that the tests passed are worth, as the examiner sets them:
// "0,0,18,24,30" gives 18 for two tests passed; the default is one point a test.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The mark for 0, 1, ... tests passed, each a whole or decimal number as written.
using Points = std::vector<std::string>;

// One point a test: "0", "1", ..., up to `tests`.
Points pointPerTest(int tests);

// The marks of "0,0,18,24,30": `tests` + 1 numbers such as 18 or 7.5,
// separated by commas; nothing for any other text.
std::optional<Points> parsePoints(const std::string& text, int tests);
