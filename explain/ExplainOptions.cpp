#include "ExplainOptions.h"

#include <cmath>
#include <cstdlib>

const char* const explainUsage =
    "usage: explain TEST [--timeout SECONDS]  (TEST is 1 to 4; each try may run SECONDS, "
    "default 3)";

namespace {

constexpr double longestLimitSeconds = 3600;

std::optional<int> parseTest(const std::string& text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '4') return std::nullopt;
    return text[0] - '0';
}

std::optional<std::chrono::milliseconds> parseSeconds(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double seconds = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(seconds)) return std::nullopt;
    if (seconds <= 0 || seconds > longestLimitSeconds) return std::nullopt;
    auto milliseconds = static_cast<long long>(std::ceil(seconds * 1000));
    return std::chrono::milliseconds(milliseconds);
}

}  // namespace

std::optional<ExplainOptions> parseExplainOptions(const std::vector<std::string>& arguments) {
    ExplainOptions options;
    bool haveTest = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--timeout") {
            if (i + 1 == arguments.size()) return std::nullopt;
            std::optional<std::chrono::milliseconds> limit = parseSeconds(arguments[++i]);
            if (!limit) return std::nullopt;
            options.timeLimit = *limit;
            continue;
        }
        std::optional<int> test = parseTest(arguments[i]);
        if (haveTest || !test) return std::nullopt;
        options.test = *test;
        haveTest = true;
    }
    if (!haveTest) return std::nullopt;
    return options;
}
