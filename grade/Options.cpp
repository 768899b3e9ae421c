#include "Options.h"

#include <string_view>

const char* const usage =
    "usage: grade [--timeout S] [--jobs N] [--csv FILE] [--json FILE] [--report FILE]\n"
    "             [--feedback DIR] [--feedback-seconds S] [--kit DIR] [--similarity PAGE]\n"
    "             [--similarity-csv FILE] [--similarity-threshold PERCENT] DIR";

namespace {

constexpr int longestTimeout = 3600;
constexpr int mostJobs = 64;

std::optional<int> count(std::string_view text, int largest) {
    return wholeNumber(text, 1, largest);
}

ParsedOptions failure(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

std::optional<int> wholeNumber(std::string_view text, int smallest, int largest) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < smallest || value > largest) return std::nullopt;
    return value;
}

ParsedOptions parseOptions(int argc, const char* const argv[], const Options& defaults) {
    Options options = defaults;
    bool haveFolder = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        bool takesValue = argument == "--timeout" || argument == "--jobs" || argument == "--csv" ||
                          argument == "--json" || argument == "--report" ||
                          argument == "--feedback" || argument == "--feedback-seconds" ||
                          argument == "--kit" || argument == "--similarity" ||
                          argument == "--similarity-csv" || argument == "--similarity-threshold";
        if (takesValue) {
            if (i + 1 == argc) return failure(std::string(argument) + " needs a value");
            std::string_view value = argv[++i];
            if (argument == "--timeout" || argument == "--feedback-seconds") {
                auto seconds = count(value, longestTimeout);
                if (!seconds) {
                    return failure(std::string(argument) + " takes whole seconds from 1 to " +
                                   std::to_string(longestTimeout));
                }
                int& setting =
                    argument == "--timeout" ? options.timeoutSeconds : options.feedbackSeconds;
                setting = *seconds;
            } else if (argument == "--jobs") {
                auto jobs = count(value, mostJobs);
                if (!jobs)
                    return failure("--jobs takes a number from 1 to " + std::to_string(mostJobs));
                options.jobs = *jobs;
            } else if (argument == "--csv") {
                options.csvFile = value;
            } else if (argument == "--json") {
                options.jsonFile = value;
            } else if (argument == "--report") {
                options.reportFile = value;
            } else if (argument == "--feedback") {
                options.feedbackFolder = value;
            } else if (argument == "--similarity") {
                options.similarityPage = value;
            } else if (argument == "--similarity-csv") {
                options.similarityCsv = value;
            } else if (argument == "--similarity-threshold") {
                auto threshold = wholeNumber(value, 0, 100);
                if (!threshold) {
                    return failure("--similarity-threshold takes a whole percentage from 0 to 100");
                }
                options.similarityThreshold = *threshold;
            } else {
                options.kit = value;
            }
            continue;
        }
        if (argument.size() > 1 && argument.front() == '-') {
            return failure("unknown option " + std::string(argument));
        }
        if (haveFolder) return failure("one folder only");
        options.folder = argument;
        haveFolder = true;
    }
    if (!haveFolder) return failure("no folder of submissions");
    return {options, ""};
}
