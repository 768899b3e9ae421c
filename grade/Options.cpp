/*
 * Turns the command line into an Options value, a text to print or a usage error, using CLI11. The
 * options declared here are bound to fields of a copy of the defaults, which parse() fills in, so
 * one that is not given keeps its default. The take-last policy is set before the options are
 * added because CLI11 gives it only to options added later. The roster options are registered
 * before parsing and settled after it, and a problem found there is returned like a parse error.
 */
#include "Options.h"

#include "WholeNumber.h"

#include <CLI/CLI.hpp>

namespace {

constexpr int longestTimeout = 3600;
constexpr int mostJobs = 64;
// Below, the ids of the system's own users and of people's accounts.
constexpr int lowestFirstId = 1000;
// Even the last of 64 ids counted from here, 2000000063, stays below the largest 32-bit int,
// 2147483647.
constexpr int highestFirstId = 2000000000;

// Turns "10" into " (default 10)"; the leading space lets it be appended directly to a help text.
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
    app.get_formatter()->column_width(34);
    app.set_version_flag("--version", version, "Print the kit's version and exit");
    app.add_option("DIR", options.folder, "The folder of submissions")->required()->type_name("");
    app.add_option("--timeout", options.timeoutSeconds,
                   "Seconds a test may take, 1 to 3600" +
                       defaultIs(std::to_string(defaults.timeoutSeconds)))
        ->type_name("S")
        ->transform(wholeNumber(1, longestTimeout, " of seconds"));
    // The help calls the default "the cores", so the caller must put the number of cores in
    // defaults.jobs; with 8 it reads "(default 8, the cores)".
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
    app.add_option("--similarity", options.similarityPage,
                   "The page of similar pairs of submissions (default none)")
        ->type_name("PAGE");
    app.add_option("--similarity-csv", options.similarityCsv,
                   "The similarity of every pair of submissions as CSV (default none)")
        ->type_name("FILE");
    app.add_option("--similarity-threshold", options.similarityThreshold,
                   "The percentage from which a pair standing out is flagged and a query "
                   "counts as copied, 0 to 100" +
                       defaultIs(std::to_string(defaults.similarityThreshold)))
        ->type_name("PERCENT")
        ->transform(wholeNumber(0, 100, ""));
    // A value on the command line wins over the environment variable, which in turn wins over the
    // default.
    app.add_option("--first-id", options.firstId,
                   "Run as root: the first of the 64 ids the submissions run as" +
                       defaultIs(std::to_string(defaults.firstId)))
        ->type_name("ID")
        ->envname("KIT_GRADE_FIRST_ID")
        ->transform(wholeNumber(lowestFirstId, highestFirstId, ""));
    app.add_option("--id-wait", options.idWaitSeconds,
                   "Run as root: seconds to wait for a free id, 1 to 3600" +
                       defaultIs(std::to_string(defaults.idWaitSeconds)))
        ->type_name("S")
        ->transform(wholeNumber(1, longestTimeout, " of seconds"));
    addRosterOptions(app, options.students);
    try {
        // Help and version requests also arrive as exceptions. Both types derive from
        // CLI::ParseError, so their handlers must stand before the general one, or --help would be
        // reported as a usage error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, app.help(), ""};
    } catch (const CLI::CallForVersion& shown) {
        // The exception carries the version text given to set_version_flag, without a line end.
        return {std::nullopt, std::string(shown.what()) + "\n", ""};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, "", error.what()};
    }
    std::string problem = settleRosterOptions(options.students);
    if (!problem.empty()) return {std::nullopt, "", problem};
    return {options, "", ""};
}
