/*
 * Checks how parseExplainOptions turns an argument list into a test number and a time limit, or
 * into a message. The result has three parts: options is filled only for a usable command line,
 * error says what was wrong, and output carries the help text. Two tables cover accepted and
 * refused arguments, and a last test covers help, which gives neither options nor an error.
 */
#include "ExplainOptions.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;

// The limit is the value expected after conversion from seconds to whole milliseconds: "0.5" gives
// 500, while "0.0001" is a tenth of a millisecond and rounds up to 1, so that it doesn't become a
// limit of zero.
struct Case {
    std::string description;
    std::vector<std::string> arguments;
    int test;
    milliseconds limit;
};

TEST(ParseExplainOptions, ReadsTheTestAndTheTimeLimit) {
    const std::vector<Case> cases = {
        {"a test alone keeps three seconds", {"3"}, 3, milliseconds(3000)},
        {"the first test", {"1"}, 1, milliseconds(3000)},
        {"the last test", {"4"}, 4, milliseconds(3000)},
        {"a time limit after the test", {"2", "--timeout", "10"}, 2, milliseconds(10000)},
        {"a time limit before the test", {"--timeout", "0.5", "4"}, 4, milliseconds(500)},
        {"a fraction of a millisecond rounds up", {"1", "--timeout", "0.0001"}, 1, milliseconds(1)},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        std::optional<ExplainOptions> options = parseExplainOptions(testCase.arguments).options;
        // An assertion, not an expectation, because the lines below dereference the optional. A
        // failure here leaves the whole test, so the cases after it don't run.
        ASSERT_TRUE(options.has_value());
        EXPECT_EQ(options->test, testCase.test);
        EXPECT_EQ(options->timeLimit, testCase.limit);
    }
}

struct BadCase {
    std::string description;
    std::vector<std::string> arguments;
    std::string error;
};

TEST(ParseExplainOptions, RefusesAnythingElseNamingWhatIsWrong) {
    // The shared endings are std::string objects so that the table can join a plain literal to
    // them with +.
    const std::string notATest = " is not a test number from 1 to 4";
    const std::string notALimit = " is not a number of seconds above 0 and up to 3600";
    const std::vector<BadCase> cases = {
        {"no test", {}, "TEST is required"},
        {"test 0", {"0"}, "TEST: 0" + notATest},
        {"test 5", {"5"}, "TEST: 5" + notATest},
        {"a word", {"three"}, "TEST: three" + notATest},
        {"a digit with trailing letters", {"3x"}, "TEST: 3x" + notATest},
        {"a sign", {"+3"}, "TEST: +3" + notATest},
        {"two tests", {"3", "4"}, "The following argument was not expected: 4"},
        {"an unknown option",
         {"3", "--verbose"},
         "The following argument was not expected: --verbose"},
        {"a time limit without its value",
         {"3", "--timeout"},
         "--timeout: 1 required SECONDS missing"},
        {"a time limit of zero", {"3", "--timeout", "0"}, "--timeout: 0" + notALimit},
        {"a negative time limit", {"3", "--timeout", "-1"}, "--timeout: -1" + notALimit},
        {"a time limit that is no number",
         {"3", "--timeout", "soon"},
         "--timeout: soon" + notALimit},
        {"an endless time limit", {"3", "--timeout", "inf"}, "--timeout: inf" + notALimit},
        {"a time limit over an hour", {"3", "--timeout", "3601"}, "--timeout: 3601" + notALimit},
        {"only a time limit", {"--timeout", "2"}, "TEST is required"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        ParsedExplainOptions parsed = parseExplainOptions(testCase.arguments);
        // Each refusal must leave options empty as well as give the exact message. Expectations
        // let the remaining cases run after a failure.
        EXPECT_FALSE(parsed.options.has_value());
        EXPECT_EQ(parsed.error, testCase.error);
    }
}

TEST(ParseExplainOptions, HelpShowsTheTestAndTheTimeLimit) {
    ParsedExplainOptions parsed = parseExplainOptions({"--help"});
    EXPECT_FALSE(parsed.options.has_value());
    // Asking for help isn't a mistake, so the error stays empty even though there are no options
    // to run with.
    EXPECT_EQ(parsed.error, "");
    EXPECT_NE(parsed.output.find("Usage: explain [OPTIONS] TEST\n"), std::string::npos)
        << parsed.output;
    EXPECT_NE(parsed.output.find("  TEST REQUIRED "), std::string::npos);
    EXPECT_NE(parsed.output.find("  --timeout SECONDS "), std::string::npos);
    EXPECT_NE(parsed.output.find("(default 3)\n"), std::string::npos);
}

}  // namespace
