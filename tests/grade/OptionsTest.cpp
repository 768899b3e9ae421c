// The grader's command line: values, defaults, help, version and every kind
// of misuse.
#include "Options.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Calls the parser the way main would: the program's name goes in front, so the tests list only
// what follows it. The vector is taken by value because of that insertion.
ParsedOptions parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "grade");
    Options defaults;
    // Fixed values stand in for the number of cores and the kit's place, so the defaults and the
    // help text expected below are the same on every machine.
    defaults.jobs = 8;
    defaults.kit = "/kit";
    return parseOptions(static_cast<int>(arguments.size()), arguments.data(), defaults,
                        "0123abcd4567");
}

// Each value given differs from the option's default, so a flag that was read but not stored would
// show.
TEST(OptionsTest, ReadsEveryFlag) {
    ParsedOptions parsed = parse({"--timeout",
                                  "2",
                                  "--jobs",
                                  "3",
                                  "--csv",
                                  "g.csv",
                                  "--json",
                                  "g.json",
                                  "--report",
                                  "class.html",
                                  "--feedback",
                                  "pages",
                                  "--feedback-seconds",
                                  "45",
                                  "--kit",
                                  "/other",
                                  "--similarity",
                                  "similar.html",
                                  "--similarity-csv",
                                  "similar.csv",
                                  "--similarity-threshold",
                                  "0",
                                  "--first-id",
                                  "61000",
                                  "--id-wait",
                                  "5",
                                  "subs"});
    // ASSERT ends the test here on a refusal, because the lines below dereference the optional;
    // the parser's own message then tells why.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->folder, "subs");
    EXPECT_EQ(parsed.options->timeoutSeconds, 2);
    EXPECT_EQ(parsed.options->jobs, 3);
    EXPECT_EQ(parsed.options->csvFile, "g.csv");
    EXPECT_EQ(parsed.options->jsonFile, "g.json");
    EXPECT_EQ(parsed.options->reportFile, "class.html");
    EXPECT_EQ(parsed.options->feedbackFolder, "pages");
    EXPECT_EQ(parsed.options->feedbackSeconds, 45);
    EXPECT_EQ(parsed.options->kit, "/other");
    EXPECT_EQ(parsed.options->similarityPage, "similar.html");
    EXPECT_EQ(parsed.options->similarityCsv, "similar.csv");
    // Zero is the lowest threshold allowed and must be kept as a value, not taken for a missing
    // one.
    EXPECT_EQ(parsed.options->similarityThreshold, 0);
    EXPECT_EQ(parsed.options->firstId, 61000);
    EXPECT_EQ(parsed.options->idWaitSeconds, 5);
}

// Only the folder is given. The 8 jobs and /kit come from the defaults that parse passes in, which
// shows that the parser starts from those and leaves alone what no flag names.
TEST(OptionsTest, KeepsTheDefaults) {
    ParsedOptions parsed = parse({"subs"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->timeoutSeconds, 10);
    EXPECT_EQ(parsed.options->jobs, 8);
    EXPECT_EQ(parsed.options->csvFile, "");
    EXPECT_EQ(parsed.options->reportFile, "");
    EXPECT_EQ(parsed.options->feedbackFolder, "");
    EXPECT_EQ(parsed.options->feedbackSeconds, 30);
    EXPECT_EQ(parsed.options->kit, "/kit");
    EXPECT_EQ(parsed.options->similarityPage, "");
    EXPECT_EQ(parsed.options->similarityCsv, "");
    EXPECT_EQ(parsed.options->similarityThreshold, defaultThreshold);
    // This holds only while KIT_GRADE_FIRST_ID is unset, since a value in the environment takes
    // the place of 60100.
    EXPECT_EQ(parsed.options->firstId, 60100);
    EXPECT_EQ(parsed.options->idWaitSeconds, 60);
}

// The test suite gives each of its graders a range of its own this way.
TEST(OptionsTest, TheFirstIdComesFromTheEnvironmentUnlessGiven) {
    // The variable stays set during all three calls, so the second shows that the flag wins over
    // it, and the third that a bad flag is refused and does not fall back to 62000.
    setenv("KIT_GRADE_FIRST_ID", "62000", 1);
    ParsedOptions fromEnvironment = parse({"subs"});
    ParsedOptions given = parse({"--first-id", "63000", "subs"});
    // The smallest id allowed is 1000, so 999 is the nearest value below the range.
    ParsedOptions refused = parse({"--first-id", "999", "subs"});
    // Unset before the first ASSERT: a failed one returns from the test at once, and the variable
    // would then reach later tests in the same process, such as the one for the defaults.
    unsetenv("KIT_GRADE_FIRST_ID");
    ASSERT_TRUE(fromEnvironment.options) << fromEnvironment.error;
    EXPECT_EQ(fromEnvironment.options->firstId, 62000);
    ASSERT_TRUE(given.options) << given.error;
    EXPECT_EQ(given.options->firstId, 63000);
    EXPECT_FALSE(refused.options);
    EXPECT_EQ(refused.error, "--first-id: 999 is not a whole number from 1000 to 2000000000");
}

TEST(OptionsTest, ReadsNumbersAsDecimalWhateverTheirForm) {
    struct Case {
        std::string description;
        std::vector<const char*> arguments;
        int timeout;
    };
    // Read as octal, "010" would give 8 and not 10. The thirteen characters of "0000000000007"
    // show that the value is limited, not the number of digits. When a flag comes twice, the later
    // value counts.
    const std::vector<Case> cases = {
        {"a leading zero is not octal", {"--timeout", "010", "subs"}, 10},
        {"many leading zeros", {"--timeout", "0000000000007", "subs"}, 7},
        {"the value after =", {"--timeout=5", "subs"}, 5},
        {"the folder first", {"subs", "--timeout", "4"}, 4},
        {"the last of two", {"--timeout", "3", "--timeout", "6", "subs"}, 6},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        ParsedOptions parsed = parse(current.arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->timeoutSeconds, current.timeout);
        // Checked in every case, so that a value is never taken for the folder, wherever the two
        // stand on the line.
        EXPECT_EQ(parsed.options->folder, "subs");
    }
}

// Help is neither a run nor a misuse: there are no options, the error is empty and the text is in
// output. A caller can tell it from a refusal by the empty error.
TEST(OptionsTest, HelpNamesEveryOptionWithItsDefault) {
    ParsedOptions parsed = parse({"--help"});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, "");
    // With position 0, rfind can match only at the very start, so the help must begin with this
    // sentence.
    EXPECT_EQ(parsed.output.rfind("Grades every submission archive", 0), 0u) << parsed.output;
    // Fragments, not the whole text, leave the wording and layout between them free. The space
    // after a name matters: "  --similarity " cannot be found in the line of --similarity-csv. The
    // 8 and /kit are those set in parse, so the help must print the defaults it was handed.
    const std::vector<std::string> lines = {
        "Usage: grade [OPTIONS] DIR\n",
        "  -h,--help ",
        "  --version ",
        "  --timeout S ",
        "1 to 3600 (default 10)\n",
        "  --jobs N ",
        "1 to 64 (default 8, the cores)\n",
        "  --csv FILE ",
        "(default standard output)\n",
        "  --json FILE ",
        "  --report FILE ",
        "  --feedback DIR ",
        "  --feedback-seconds S ",
        "1 to 3600 (default 30)\n",
        "  --kit DIR ",
        "(default /kit)\n",
        "  --similarity PAGE ",
        "  --similarity-csv FILE ",
        "  --similarity-threshold PERCENT ",
        "0 to 100 (default 35)\n",
    };
    for (const auto& line : lines) EXPECT_NE(parsed.output.find(line), std::string::npos) << line;
}

// Like help, this leaves options and error empty. The text is the string that parse passes as its
// last argument, with a line end added.
TEST(OptionsTest, VersionPrintsTheKitsVersion) {
    ParsedOptions parsed = parse({"--version"});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.output, "0123abcd4567\n");
}

// A misuse fills the error alone. The messages are compared whole, so a change of wording in the
// parser, or in the command line library's own messages, has to be made here too.
TEST(OptionsTest, RefusesMisuseNamingWhatIsWrong) {
    struct Case {
        std::string description;
        std::vector<const char*> arguments;
        std::string error;
    };
    // The message is the flag, a colon, the value as typed and then this text. An empty value
    // therefore leaves two spaces in a row: "--timeout:  is not a whole number...". The feedback
    // time shares the range and the wording.
    const std::string timeoutRange = " is not a whole number of seconds from 1 to 3600";
    const std::string jobsRange = " is not a whole number from 1 to 64";
    const std::string thresholdRange = " is not a whole number from 0 to 100";
    // Several values sit just outside a range: 0 and 65 for jobs, 3601 for seconds, 101 for the
    // threshold. Others are numbers to a more lenient reader, such as "+3", "0x10" and "1.5", and
    // must be refused, not converted or cut short. 99999999999 does not fit in 32 bits and must
    // not wrap into the range. The last four cases are flags that mean nothing without another
    // one.
    const std::vector<Case> cases = {
        {"no folder", {}, "DIR is required"},
        {"two folders", {"a", "b"}, "The following argument was not expected: b"},
        {"a flag without its value", {"subs", "--csv"}, "--csv: 1 required FILE missing"},
        {"an unknown flag", {"--fast", "subs"}, "The following argument was not expected: --fast"},
        {"a short flag that does not exist",
         {"-t", "subs"},
         "The following argument was not expected: -t"},
        {"a zero timeout", {"--timeout", "0", "subs"}, "--timeout: 0" + timeoutRange},
        {"a fractional timeout", {"--timeout", "1.5", "subs"}, "--timeout: 1.5" + timeoutRange},
        {"a negative timeout", {"--timeout", "-3", "subs"}, "--timeout: -3" + timeoutRange},
        {"a signed timeout", {"--timeout", "+3", "subs"}, "--timeout: +3" + timeoutRange},
        {"a hexadecimal timeout", {"--timeout", "0x10", "subs"}, "--timeout: 0x10" + timeoutRange},
        {"a huge timeout",
         {"--timeout", "99999999999", "subs"},
         "--timeout: 99999999999" + timeoutRange},
        {"an empty timeout", {"--timeout", "", "subs"}, "--timeout: " + timeoutRange},
        {"no jobs", {"--jobs", "0", "subs"}, "--jobs: 0" + jobsRange},
        {"too many jobs", {"--jobs", "65", "subs"}, "--jobs: 65" + jobsRange},
        {"a report without its file", {"subs", "--report"}, "--report: 1 required FILE missing"},
        {"feedback without its folder",
         {"subs", "--feedback"},
         "--feedback: 1 required DIR missing"},
        {"no feedback time",
         {"--feedback-seconds", "0", "subs"},
         "--feedback-seconds: 0" + timeoutRange},
        {"a feedback time that is not a number",
         {"--feedback-seconds", "30s", "subs"},
         "--feedback-seconds: 30s" + timeoutRange},
        {"too long a feedback time",
         {"--feedback-seconds", "3601", "subs"},
         "--feedback-seconds: 3601" + timeoutRange},
        {"a threshold past 100",
         {"--similarity-threshold", "101", "subs"},
         "--similarity-threshold: 101" + thresholdRange},
        {"a threshold with a sign",
         {"--similarity-threshold", "80%", "subs"},
         "--similarity-threshold: 80%" + thresholdRange},
        {"a similarity page without its file",
         {"subs", "--similarity"},
         "--similarity: 1 required PAGE missing"},
        {"a roster's column without a roster",
         {"--roster-id", "Matricola", "subs"},
         "--roster-id requires --roster"},
        {"a roster's order without a roster",
         {"--roster-order", "name", "subs"},
         "--roster-order requires --roster"},
        {"a gradebook's format without a roster",
         {"--gradebook-format", "canvas", "subs"},
         "--gradebook-format requires --roster"},
        {"late hand-ins accepted without a deadline",
         {"--accept-late", "subs"},
         "--accept-late requires --deadline"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        ParsedOptions parsed = parse(current.arguments);
        // Without options a caller has nothing to run, so no grading can start from a half-read
        // command line.
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, current.error);
        EXPECT_EQ(parsed.output, "");
    }
}

}  // namespace
