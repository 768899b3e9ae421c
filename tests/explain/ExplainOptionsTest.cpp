#include "ExplainOptions.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;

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
        std::optional<ExplainOptions> options = parseExplainOptions(testCase.arguments);
        ASSERT_TRUE(options.has_value());
        EXPECT_EQ(options->test, testCase.test);
        EXPECT_EQ(options->timeLimit, testCase.limit);
    }
}

struct BadCase {
    std::string description;
    std::vector<std::string> arguments;
};

TEST(ParseExplainOptions, RefusesAnythingElse) {
    const std::vector<BadCase> cases = {
        {"no test", {}},
        {"test 0", {"0"}},
        {"test 5", {"5"}},
        {"a word", {"three"}},
        {"a digit with trailing letters", {"3x"}},
        {"a sign", {"+3"}},
        {"two tests", {"3", "4"}},
        {"an unknown option", {"3", "--verbose"}},
        {"a time limit without its value", {"3", "--timeout"}},
        {"a time limit of zero", {"3", "--timeout", "0"}},
        {"a negative time limit", {"3", "--timeout", "-1"}},
        {"a time limit that is no number", {"3", "--timeout", "soon"}},
        {"an endless time limit", {"3", "--timeout", "inf"}},
        {"a time limit over an hour", {"3", "--timeout", "3601"}},
        {"only a time limit", {"--timeout", "2"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        EXPECT_FALSE(parseExplainOptions(testCase.arguments).has_value());
    }
}

}  // namespace
