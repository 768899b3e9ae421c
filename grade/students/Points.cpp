/*
 * Builds or reads the list of marks indexed by the number of tests passed, kept as text so that a
 * mark is shown as it was written.
 */
#include "Points.h"

#include <regex>

Points pointPerTest(int tests) {
    Points points;
    for (int passed = 0; passed <= tests; ++passed) points.push_back(std::to_string(passed));
    return points;
}

std::optional<Points> parsePoints(const std::string& text, int tests) {
    static const std::regex mark("[0-9]{1,6}(\\.[0-9]{1,3})?");
    Points points;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(',', start);
        std::string part = text.substr(start, end == std::string::npos ? end : end - start);
        std::size_t first = part.find_first_not_of(' ');
        std::size_t last = part.find_last_not_of(' ');
        part = first == std::string::npos ? "" : part.substr(first, last - first + 1);
        // An empty part fails as well, so "0,,2" and a trailing comma are refused.
        if (!std::regex_match(part, mark)) return std::nullopt;
        points.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // No tests passed has a mark too: four tests need five numbers.
    if (points.size() != static_cast<std::size_t>(tests) + 1) return std::nullopt;
    return points;
}
