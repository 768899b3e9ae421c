// Whole runners built from example examinees: what each writes on both
// streams and how it exits, for the verdicts and for the command line.
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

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

// A test that runs past its time limit, crashes or stops at a sanitizer's
// report fails, and the run goes on in a fresh copy of the runner: the
// verdict lines stay what they would be, and a note on each lost test comes
// after them. The limit keeps the endless loop short, yet leaves the right
// queries, which take about a second under the sanitizers on an idle
// machine, room to end on a loaded one.
struct LostCase {
    std::string description;
    std::string runner;
    std::vector<std::string> arguments;
    std::string out;
    // The notes that end the error stream, in order.
    std::string notes;
    // What else the error stream holds, before the notes.
    std::string errPart;
};

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers see the null pointer and the stack overflow first.
const bool sanitized = true;
const int limitSeconds = 6;
const std::string nullWrite = "runtime error: store to null pointer";
const std::string stackOverflow = "ERROR: AddressSanitizer: stack-overflow";
const std::string crashNote =
    "Test 2 (metodo2) stopped at the sanitizer's report above and counts as failed; "
    "`out/sanitize/explain 2` finds the smallest list that stops it.\n";
const std::string overflowNote =
    "Test 1 (metodo1) stopped at the sanitizer's report above and counts as failed; "
    "`out/sanitize/explain 1` finds the smallest list that stops it.\n";
#else
const bool sanitized = false;
const int limitSeconds = 2;
const std::string nullWrite;
const std::string stackOverflow;
const std::string crashNote =
    "Test 2 (metodo2) crashed the program with signal 11 (Segmentation fault) and counts as "
    "failed; `make sanitize` shows the line where it goes wrong.\n";
const std::string overflowNote =
    "Test 1 (metodo1) crashed the program with signal 11 (Segmentation fault) and counts as "
    "failed; `make sanitize` shows the line where it goes wrong.\n";
#endif
const std::string loopNote =
    "Test 3 (metodo3) ran past its time limit of " + std::to_string(limitSeconds) +
    " s of CPU time and counts as failed; `make explain T=3` "
    "finds the smallest list on which it does not end (KIT_TEST_TIMEOUT=SECONDS sets another "
    "limit).\n";
// A test that spends no processor time is stopped by the clock's backstop,
// ten times its limit.
const int backstopSeconds = 10 * limitSeconds;
const std::string waitNote =
    "Test 4 (metodo4) was stopped after " + std::to_string(backstopSeconds) +
    " s on the clock, before it had used its " + std::to_string(limitSeconds) +
    " s of CPU time (it waits for something, or the machine is too busy to run it), and counts "
    "as failed; `make explain T=4` finds the smallest list on which it does not end "
    "(KIT_TEST_TIMEOUT=SECONDS sets another limit).\n";

TEST(RunnerTest, ALostTestFailsAndTheRunGoesOn) {
    const std::vector<LostCase> cases = {
        {"a crash and an endless loop among right queries",
         RUNNER_CrashesAndLoops,
         {},
         "ALL: 1001\nTOT: 2\n",
         crashNote + loopNote,
         nullWrite},
        {"a query that recurses without end",
         RUNNER_RecursesForever,
         {},
         "ALL: 0111\nTOT: 3\n",
         overflowNote,
         stackOverflow},
        {"one test that crashes", RUNNER_CrashesAndLoops, {"2"}, "TEST: 0\n", crashNote, nullWrite},
        {"one test that loops", RUNNER_CrashesAndLoops, {"3"}, "TEST: 0\n", loopNote, ""},
        {"one test that loops, in verbose mode",
         RUNNER_CrashesAndLoops,
         {"3", "7093"},
         "TEST: 0\n",
         loopNote,
         openingBanner},
        {"a query that waits without computing",
         RUNNER_WaitsForever,
         {},
         "ALL: 1110\nTOT: 3\n",
         waitNote,
         ""},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        // In a session of its own, as from an examinee's terminal: in the
        // suite's session on a busy machine the looping test got less than
        // its CPU time before the clock's backstop.
        std::vector<std::string> argv{"setsid", "--wait", current.runner};
        argv.insert(argv.end(), current.arguments.begin(), current.arguments.end());
        ProgramOptions options;
        options.environment = {"KIT_TEST_TIMEOUT=" + std::to_string(limitSeconds)};
        auto start = std::chrono::steady_clock::now();
        ProgramResult result = runProgram(argv, options);
        auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
        EXPECT_EQ(result.out, current.out);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.signal, 0);
        ASSERT_GE(result.err.size(), current.notes.size()) << result.err;
        EXPECT_EQ(result.err.substr(result.err.size() - current.notes.size()), current.notes)
            << result.err;
        EXPECT_NE(result.err.find(current.errPart), std::string::npos) << result.err;
        if (!sanitized) {
            EXPECT_EQ(result.err, current.errPart + current.notes);
        }
        // Only a bound that no run near the limit and its backstop comes close to.
        EXPECT_LT(seconds.count(), backstopSeconds + 60);
    }
}

// `make run` asks the runner, through its environment, for one more line
// after the verdicts and the notes on lost tests: the next step for the first
// test that failed without being lost, whichever copy of the runner ran it.
// The verdict lines stay as they are, and the runner on its own writes no
// such line (VerdictsOfEachExaminee).
std::string nextStep(int test) {
    std::string number = std::to_string(test);
    return "Test " + number + " (metodo" + number + ") fails: `out/main " + number +
           " 7093` shows where it goes wrong, `make explain T=" + number + "` the smallest list.\n";
}

TEST(RunnerTest, MakeRunGetsTheNextStepForTheFirstWrongAnswer) {
    struct NextStepCase {
        std::string description;
        std::string runner;
        std::vector<std::string> arguments;
        std::string out;
        // How the error stream ends.
        std::string errEnd;
    };
    const std::vector<NextStepCase> cases = {
        {"all tests pass", RUNNER_Correct, {}, "ALL: 1111\nTOT: 4\n", ""},
        {"a wrong query 1", RUNNER_ZeroAfterEmpty, {}, "ALL: 0111\nTOT: 3\n", nextStep(1)},
        {"a wrong query 4", RUNNER_LastAlbumStart, {}, "ALL: 1110\nTOT: 3\n", nextStep(4)},
        {"every query wrong: the first only",
         RUNNER_AllWrong,
         {},
         "ALL: 0000\nTOT: 0\n",
         nextStep(1)},
        {"a wrong query before a crash, told by the copy after the crash",
         RUNNER_WrongThenCrashes,
         {},
         "ALL: 0011\nTOT: 2\n",
         crashNote + nextStep(1)},
        {"a lost test has its note and no other",
         RUNNER_RecursesForever,
         {},
         "ALL: 0111\nTOT: 3\n",
         overflowNote},
        {"one test", RUNNER_FirstAlbumOnly, {"3"}, "TEST: 0\n", ""},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        std::vector<std::string> argv{current.runner};
        argv.insert(argv.end(), current.arguments.begin(), current.arguments.end());
        ProgramOptions options;
        options.environment = {"KIT_NEXT_STEP=1"};
        ProgramResult result = runProgram(argv, options);
        EXPECT_EQ(result.out, current.out);
        EXPECT_EQ(result.exitCode, 0);
        if (current.errEnd.empty()) {
            EXPECT_EQ(result.err, "");
            continue;
        }
        // The sanitizers' reports come before the notes.
        if (!sanitized) {
            EXPECT_EQ(result.err, current.errEnd);
            continue;
        }
        ASSERT_GE(result.err.size(), current.errEnd.size()) << result.err;
        EXPECT_EQ(result.err.substr(result.err.size() - current.errEnd.size()), current.errEnd)
            << result.err;
    }
}

TEST(RunnerTest, ATimeLimitThatIsNoNumberOfSecondsIsNamedAndTheDefaultHolds) {
    for (const std::string value : {"soon", "0", "-3", "4000", "2s"}) {
        SCOPED_TRACE(value);
        ProgramOptions options;
        options.environment = {"KIT_TEST_TIMEOUT=" + value};
        ProgramResult result = runProgram({RUNNER_Correct, "2"}, options);
        EXPECT_EQ(result.out, "TEST: 1\n");
        EXPECT_EQ(result.err, "KIT_TEST_TIMEOUT=" + value +
                                  " is not a number of seconds above 0 and up to 3600; each test "
                                  "may run 10 s.\n");
        EXPECT_EQ(result.exitCode, 0);
    }
}

// A copy of a runner dated before its source stands for a runner that was
// not built again after the examinee's last edit.
TEST(RunnerTest, AProgramOlderThanItsSourceSaysSoAndRunsAsBefore) {
    TemporaryFolder scratch;
    fs::path copy = scratch.path / "runner_Correct";
    fs::copy_file(RUNNER_Correct, copy);
    fs::path source = fs::path(EXAMINEES) / "Correct.cpp";
    fs::last_write_time(copy, fs::last_write_time(source) - std::chrono::hours(1));

    ProgramResult result = runProgram({copy.string()});
    EXPECT_EQ(result.out, "ALL: 1111\nTOT: 4\n");
    EXPECT_EQ(result.err, source.string() + " has changed since " + copy.string() +
                              " was built, so it runs the queries as they were then; `cmake "
                              "--build " KIT_BINARY_DIR " --target runner_Correct` rebuilds it.\n");
    EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
