/*
 * Turns the command line into ExplainOptions with CLI11. Both values stay text while the library
 * parses, are checked by validators built on parseTest and parseSeconds, and are converted by
 * those same functions afterwards. The result holds either options, help text or an error message.
 */
#include "ExplainOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>

const char* const explainUsage =
    "usage: explain TEST [--timeout SECONDS]  (TEST is 1 to 4; each try may spend SECONDS of "
    "CPU time, default 3)";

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
    // Text left after the number, as in "3s", is refused, and so are "inf" and "nan", which strtod
    // accepts.
    if (*end != '\0' || !std::isfinite(seconds)) return std::nullopt;
    if (seconds <= 0 || seconds > longestLimitSeconds) return std::nullopt;
    // Rounding up keeps a tiny limit from becoming zero: 0.0004 s gives 1 ms, and 2.5 s gives 2500
    // ms.
    auto milliseconds = static_cast<long long>(std::ceil(seconds * 1000));
    return std::chrono::milliseconds(milliseconds);
}

// The values are checked by the same functions that read them afterwards.
template <typename Parse>
CLI::Validator acceptedBy(Parse parse, const std::string& wanted) {
    // CLI11 takes an empty string as acceptance and any other as the error message.
    return CLI::Validator(
        [=](std::string& text) { return parse(text) ? "" : text + " is not " + wanted; }, "");
}

}  // namespace

ParsedExplainOptions parseExplainOptions(const std::vector<std::string>& arguments) {
    CLI::App app("Finds the smallest list of albums on which test TEST fails, and shows it.",
                 "explain");
    std::string test;
    // The validators do not run for an option that is not given, so this default must itself be
    // acceptable to parseSeconds.
    std::string seconds = "3";
    app.add_option("TEST", test, "The test to explain, 1 to 4")
        ->required()
        ->type_name("")
        ->check(acceptedBy(parseTest, "a test number from 1 to 4"));
    app.add_option("--timeout", seconds,
                   "Seconds of CPU time each try may spend, more than 0 and up to 3600 (default 3)")
        ->type_name("SECONDS")
        ->check(acceptedBy(parseSeconds, "a number of seconds above 0 and up to 3600"));
    // The library takes the arguments last first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, app.help(), ""};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, "", error.what()};
    }
    return {ExplainOptions{*parseTest(test), *parseSeconds(seconds)}, "", ""};
}
