#include "Options.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int longestTimeout = 3600;
constexpr int mostJobs = 64;

// A whole decimal number from `smallest` to `largest`, its leading zeros
// dropped: the library itself would read "010" as octal, "0x10" as hexadecimal.
CLI::Validator wholeNumber(int smallest, int largest, const std::string& unit) {
    auto check = [=](std::string& text) -> std::string {
        std::string refusal = text + " is not a whole number" + unit + " from " +
                              std::to_string(smallest) + " to " + std::to_string(largest);
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
            return refusal;
        }
        text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
        if (text.size() > 9) return refusal;
        int value = std::stoi(text);
        return value < smallest || value > largest ? refusal : "";
    };
    return CLI::Validator(check, "");
}

std::string defaultIs(const std::string& value) { return " (default " + value + ")"; }

}  // namespace

ParsedOptions parseOptions(int argc, const char* const argv[], const Options& defaults,
                           const std::string& version) {
    Options options = defaults;
    CLI::App app(
        "Grades every submission archive (*.tar.gz) in DIR and writes one CSV row for "
        "each.",
        "grade");
    // A flag given twice keeps its last value, as it always did.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.get_formatter()->column_width(26);
    app.set_version_flag("--version", version, "Print the kit's version and exit");
    app.add_option("DIR", options.folder, "The folder of submissions")->required()->type_name("");
    app.add_option("--timeout", options.timeoutSeconds,
                   "Seconds a test may take, 1 to 3600" +
                       defaultIs(std::to_string(defaults.timeoutSeconds)))
        ->type_name("S")
        ->transform(wholeNumber(1, longestTimeout, " of seconds"));
    app.add_option("--jobs", options.jobs,
                   "Submissions graded at once, 1 to 64" +
                       defaultIs(std::to_string(defaults.jobs) + ", the cores"))
        ->type_name("N")
        ->transform(wholeNumber(1, mostJobs, ""));
    app.add_option("--csv", options.csvFile, "The CSV table (default standard output)")
        ->type_name("FILE");
    app.add_option("--json", options.jsonFile, "The grades as JSON too (default none)")
        ->type_name("FILE");
    app.add_option("--report", options.reportFile, "The class report, a web page (default none)")
        ->type_name("FILE");
    app.add_option("--feedback", options.feedbackFolder,
                   "A page a submission for its student, in DIR (default none)")
        ->type_name("DIR");
    app.add_option("--feedback-seconds", options.feedbackSeconds,
                   "Seconds to find one submission's smallest failing lists, 1 to 3600" +
                       defaultIs(std::to_string(defaults.feedbackSeconds)))
        ->type_name("S")
        ->transform(wholeNumber(1, longestTimeout, " of seconds"));
    app.add_option("--kit", options.kit,
                   "The unpacked examinee's kit to grade against" + defaultIs(defaults.kit))
        ->type_name("DIR");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, app.help(), ""};
    } catch (const CLI::CallForVersion& shown) {
        return {std::nullopt, std::string(shown.what()) + "\n", ""};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, "", error.what()};
    }
    return {options, "", ""};
}
