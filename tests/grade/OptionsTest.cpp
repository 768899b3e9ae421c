// The grader's command line: values, defaults and every kind of misuse.
#include "Options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

ParsedOptions parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "grade");
    Options defaults;
    defaults.jobs = 8;
    defaults.kit = "/kit";
    return parseOptions(static_cast<int>(arguments.size()), arguments.data(), defaults);
}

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
                                  "subs"});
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
    EXPECT_EQ(parsed.options->similarityThreshold, 0);
}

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
}

TEST(OptionsTest, RefusesMisuse) {
    struct Case {
        std::string description;
        std::vector<const char*> arguments;
        std::string error;
    };
    const std::string badTimeout = "--timeout takes whole seconds from 1 to 3600";
    const std::string badFeedbackTime = "--feedback-seconds takes whole seconds from 1 to 3600";
    const std::string badThreshold =
        "--similarity-threshold takes a whole percentage from 0 to 100";
    const std::vector<Case> cases = {
        {"no folder", {}, "no folder of submissions"},
        {"two folders", {"a", "b"}, "one folder only"},
        {"a flag without its value", {"subs", "--csv"}, "--csv needs a value"},
        {"an unknown flag", {"--fast", "subs"}, "unknown option --fast"},
        {"a zero timeout", {"--timeout", "0", "subs"}, badTimeout},
        {"a fractional timeout", {"--timeout", "1.5", "subs"}, badTimeout},
        {"a negative timeout", {"--timeout", "-3", "subs"}, badTimeout},
        {"a huge timeout", {"--timeout", "99999999999", "subs"}, badTimeout},
        {"no jobs", {"--jobs", "0", "subs"}, "--jobs takes a number from 1 to 64"},
        {"too many jobs", {"--jobs", "65", "subs"}, "--jobs takes a number from 1 to 64"},
        {"a report without its file", {"subs", "--report"}, "--report needs a value"},
        {"feedback without its folder", {"subs", "--feedback"}, "--feedback needs a value"},
        {"no feedback time", {"--feedback-seconds", "0", "subs"}, badFeedbackTime},
        {"a feedback time that is not a number",
         {"--feedback-seconds", "30s", "subs"},
         badFeedbackTime},
        {"too long a feedback time", {"--feedback-seconds", "3601", "subs"}, badFeedbackTime},
        {"a threshold past 100", {"--similarity-threshold", "101", "subs"}, badThreshold},
        {"a threshold with a sign", {"--similarity-threshold", "80%", "subs"}, badThreshold},
        {"a similarity page without its file",
         {"subs", "--similarity"},
         "--similarity needs a value"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        ParsedOptions parsed = parse(current.arguments);
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.error, current.error);
    }
}

}  // namespace
