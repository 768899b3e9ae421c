// Whole runners built from example examinees: what each writes on both
// streams and how it exits, for the verdicts and for the command line.
#include "RunProgram.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string openingBanner =
    "\n\n*** TESTING [no parameters] ***\nLooking for a failing case...\n";
const std::string closingBanner = "*** All done: pass! ***\n\n\n";
const std::string tooMany = "ERROR: too many arguments\n";

std::string noTest(const std::string& number) {
    return "ERROR: no test " + number + "; tests are numbered 1 to 4\n";
}

struct Case {
    std::string description;
    std::string runner;
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
    int exitCode;
};

void expectRun(const Case& current) {
    SCOPED_TRACE(current.description);
    std::vector<std::string> argv{current.runner};
    argv.insert(argv.end(), current.arguments.begin(), current.arguments.end());
    ProgramResult result = runProgram(argv);
    EXPECT_EQ(result.out, current.out);
    EXPECT_EQ(result.err, current.err);
    EXPECT_EQ(result.exitCode, current.exitCode);
    EXPECT_EQ(result.signal, 0);
}

TEST(RunnerTest, VerdictsOfEachExaminee) {
    const std::vector<Case> cases = {
        {"a right examinee passes all", RUNNER_Correct, {}, "ALL: 1111\nTOT: 4\n", "", 0},
        {"a wrong query 1", RUNNER_ZeroAfterEmpty, {}, "ALL: 0111\nTOT: 3\n", "", 0},
        {"a query 2 that sorts its list", RUNNER_SortsOwnList, {}, "ALL: 1011\nTOT: 3\n", "", 0},
        {"a query 3 from the first album only",
         RUNNER_FirstAlbumOnly,
         {},
         "ALL: 1101\nTOT: 3\n",
         "",
         0},
        {"a query 4 from the last album", RUNNER_LastAlbumStart, {}, "ALL: 1110\nTOT: 3\n", "", 0},
        {"a throwing query 1 fails and the rest still run",
         RUNNER_ThrowsOnLongList,
         {},
         "ALL: 0111\nTOT: 3\n",
         "",
         0},
        {"every query wrong", RUNNER_AllWrong, {}, "ALL: 0000\nTOT: 0\n", "", 0},
        {"one passing test", RUNNER_Correct, {"2"}, "TEST: 1\n", "", 0},
        {"one failing test", RUNNER_FirstAlbumOnly, {"3"}, "TEST: 0\n", "", 0},
    };
    for (const auto& current : cases) expectRun(current);
}

TEST(RunnerTest, VerboseReportsOfTheFailures) {
    const std::vector<Case> cases = {
        {"a passing test writes both banners",
         RUNNER_Correct,
         {"2", "7093"},
         "TEST: 1\n",
         openingBanner + closingBanner,
         0},
        {"a wrong result lists the reference's albums",
         RUNNER_ZeroAfterEmpty,
         {"1", "7093"},
         "TEST: 0\n",
         openingBanner + "Fail!\nProvided result: 0\nCorrect result: 32\nDataset:\n"
                         "[e, o, 32, 2, o]\n",
         0},
        {"a changed list shows both lists",
         RUNNER_SortsOwnList,
         {"2", "7093"},
         "TEST: 0\n",
         openingBanner +
             "Fail! Different content.\nStudent dataset:\n[e, o, 32, 2, o]\n[o, o, 44, 2, o]\n"
             "[o, o, 49, 1, o]\nDataset should be:\n[e, o, 32, 2, o]\n[o, o, 49, 1, o]\n"
             "[o, o, 44, 2, o]\n",
         0},
        {"a wrong result on the empty archive lists no album",
         RUNNER_AllWrong,
         {"4", "7093"},
         "TEST: 0\n",
         openingBanner + "Fail!\nProvided result: 0\nCorrect result: -1\nDataset:\n",
         0},
        {"an exception is named with its message",
         RUNNER_ThrowsOnLongList,
         {"1", "7093"},
         "TEST: 0\n",
         openingBanner + "Fail! Provided query threw: list too long\n",
         0},
    };
    for (const auto& current : cases) expectRun(current);
}

TEST(RunnerTest, ArgumentsConvertByTheAtoiRule) {
    const std::string failsTest3 = RUNNER_FirstAlbumOnly;
    const std::string verbosePass = openingBanner + closingBanner;
    const std::vector<Case> cases = {
        {"a digit and a letter", failsTest3, {"3a"}, "TEST: 0\n", "", 0},
        {"a leading blank", failsTest3, {" 4"}, "TEST: 1\n", "", 0},
        {"a plus sign", failsTest3, {"+2"}, "TEST: 1\n", "", 0},
        {"no number is test 0", failsTest3, {"abc"}, "TEST: 0\n", noTest("0"), 0},
        {"a number past the table", failsTest3, {"7"}, "TEST: 0\n", noTest("7"), 0},
        {"a negative number", failsTest3, {"-1"}, "TEST: 0\n", noTest("-1"), 0},
        {"a huge number saturates instead of wrapping to test 3",
         failsTest3,
         {"4294967299"},
         "TEST: 0\n",
         noTest("2147483647"),
         0},
        {"a huge negative number saturates too",
         failsTest3,
         {"-99999999999999999999"},
         "TEST: 0\n",
         noTest("-2147483648"),
         0},
        {"the verbose code with blanks", failsTest3, {"2", "  7093"}, "TEST: 1\n", verbosePass, 0},
        {"the verbose code with zeros", failsTest3, {"2", "007093"}, "TEST: 1\n", verbosePass, 0},
        {"the verbose code with a plus", failsTest3, {"2", "+7093"}, "TEST: 1\n", verbosePass, 0},
        {"the verbose code with a tail", failsTest3, {"2", "7093xyz"}, "TEST: 1\n", verbosePass, 0},
        {"the verbose code on a bad test number",
         failsTest3,
         {"9", "7093"},
         "TEST: 0\n",
         noTest("9"),
         0},
    };
    for (const auto& current : cases) expectRun(current);
}

TEST(RunnerTest, CommandLineErrorsRunNothing) {
    const std::vector<Case> cases = {
        {"another second argument", RUNNER_Correct, {"2", "5"}, tooMany, "", 255},
        {"a second argument 0", RUNNER_Correct, {"2", "0"}, tooMany, "", 255},
        {"a second argument that is no number", RUNNER_Correct, {"2", "x"}, tooMany, "", 255},
        {"a huge second argument does not wrap to the verbose code",
         RUNNER_Correct,
         {"1", "4294974389"},
         tooMany,
         "",
         255},
        {"three arguments", RUNNER_Correct, {"1", "7093", "1"}, tooMany, "", 255},
        {"four arguments", RUNNER_AllWrong, {"", "", "", ""}, tooMany, "", 255},
    };
    for (const auto& current : cases) expectRun(current);
}

TEST(RunnerTest, OnOneStreamTheLabelComesFirstAndTheVerdictLast) {
    const std::vector<Case> cases = {
        {"a passing verbose test",
         RUNNER_Correct,
         {},
         "TEST: " + openingBanner + closingBanner + "1\n",
         "",
         0},
        {"a failing verbose test",
         RUNNER_ZeroAfterEmpty,
         {},
         "TEST: " + openingBanner +
             "Fail!\nProvided result: 0\nCorrect result: 32\nDataset:\n[e, o, 32, 2, o]\n0\n",
         "",
         0},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        // The shell only joins the two streams; the runner's path is an argument.
        ProgramResult result =
            runProgram({"/bin/sh", "-c", "exec \"$0\" 1 7093 2>&1", current.runner});
        EXPECT_EQ(result.out, current.out);
        EXPECT_EQ(result.exitCode, 0);
    }
}

}  // namespace
