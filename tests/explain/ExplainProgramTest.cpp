// Whole explain programs, each built from one examinee of examinees/, run on
// the kit's data set; the expected reports lie in expected/.
#include "Files.h"
#include "RunProgram.h"
#include "ScratchMain.h"
#include "TemporaryFolder.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string explainProgram(const std::string& examinee) {
    return std::string(EXPLAIN_PROGRAM_DIR) + "/explain_" + examinee;
}

struct ReportCase {
    std::string description;
    std::string examinee;
    std::vector<std::string> arguments;
};

class ExplainReport : public testing::TestWithParam<ReportCase> {};

// The report expected of the examinee's explain program: built under the
// sanitizers, as in this preset, it may say more, in a file of its own,
// where @EXAMINEES@ stands for the folder of the examinees' sources.
std::string expectedReport(const std::string& examinee) {
    std::string folder = std::string(EXPLAIN_EXPECTED_DIR) + "/";
#if defined(__SANITIZE_ADDRESS__)
    if (fs::exists(folder + examinee + ".sanitized.txt")) {
        std::string report = readFile(folder + examinee + ".sanitized.txt");
        const std::string examinees = "@EXAMINEES@";
        for (std::size_t at = report.find(examinees); at != std::string::npos;
             at = report.find(examinees, at)) {
            report.replace(at, examinees.size(), EXPLAIN_EXAMINEES_DIR);
        }
        return report;
    }
#endif
    return readFile(folder + examinee + ".txt");
}

TEST_P(ExplainReport, ShowsTheSmallestFailingList) {
    const ReportCase& testCase = GetParam();
    // In a session of its own, as from an examinee's terminal: a report of a
    // query that loops then reads alike however busy the suite's own session
    // is, since the scheduler shares the processor between sessions.
    std::vector<std::string> argv = {"setsid", "--wait", explainProgram(testCase.examinee)};
    argv.insert(argv.end(), testCase.arguments.begin(), testCase.arguments.end());
    ProgramResult result = runProgram(argv);
    std::string expected = expectedReport(testCase.examinee);
    ASSERT_FALSE(expected.empty());
    // The command, which names this build's paths, follows every scratch
    // main; ExplainScratchMain runs it.
    std::optional<ScratchMain> scratch = scratchMainIn(result.out);
    EXPECT_EQ(scratch.has_value(), expected.find("Paste into a scratch main") != std::string::npos);
    EXPECT_EQ(withoutScratchCommand(result.out), expected);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

void PrintTo(const ReportCase& testCase, std::ostream* out) { *out << testCase.description; }

INSTANTIATE_TEST_SUITE_P(
    Faults, ExplainReport,
    testing::Values(
        ReportCase{
            "a wrong tie break reduces to two authors with one album each", "TieGoesToLast", {"1"}},
        ReportCase{"a walk from the last album reduces to two albums", "WalksFromLast", {"4"}},
        ReportCase{"a crash reduces to the one album that causes it", "CrashesOnFreeAlbum", {"1"}},
        ReportCase{"an endless loop reduces to the one album that links to itself",
                   "LoopsOnCycle",
                   {"4", "--timeout", "1"}},
        ReportCase{"a query that sorts its list reduces to two albums out of order",
                   "SortsItsList",
                   {"2"}},
        ReportCase{"an exception shows its message", "ThrowsOnDanglingLink", {"3"}},
        ReportCase{"a failure on the empty archive shows no album", "ZeroWhenEmpty", {"2"}},
        ReportCase{"a failure that needs earlier calls is shown unreduced",
                   "RemembersFirstAnswer",
                   {"1"}}),
    [](const testing::TestParamInfo<ReportCase>& caseInfo) { return caseInfo.param.examinee; });

class ExplainPass : public testing::TestWithParam<int> {};

TEST_P(ExplainPass, SaysSoInOneLine) {
    int test = GetParam();
    ProgramResult result = runProgram({explainProgram("Correct"), std::to_string(test)});
    EXPECT_EQ(result.out, "Test " + std::to_string(test) + " (metodo" + std::to_string(test) +
                              ") passes: all 381 compares agree.\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Correct, ExplainPass, testing::Values(1, 2, 3, 4));

struct UsageCase {
    std::string description;
    std::vector<std::string> arguments;
    std::string error;
};

TEST(ExplainUsage, EndsWithStatusTwoTheReasonAndTheUsage) {
    const std::vector<UsageCase> cases = {
        {"no test number", {}, "TEST is required"},
        {"a test number above 4", {"5"}, "TEST: 5 is not a test number from 1 to 4"},
        {"a test number below 1", {"0"}, "TEST: 0 is not a test number from 1 to 4"},
        {"a time limit of zero",
         {"3", "--timeout", "0"},
         "--timeout: 0 is not a number of seconds above 0 and up to 3600"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        std::vector<std::string> argv = {explainProgram("Correct")};
        argv.insert(argv.end(), testCase.arguments.begin(), testCase.arguments.end());
        ProgramResult result = runProgram(argv);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "explain: " + testCase.error +
                      "\nusage: explain TEST [--timeout SECONDS]  (TEST is 1 to 4; each try may "
                      "spend SECONDS of CPU time, default 3)\n");
    }
}

TEST(ExplainUsage, HelpGoesToStandardOutputWithStatusZero) {
    ProgramResult result = runProgram({explainProgram("Correct"), "--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.rfind("Finds the smallest list of albums", 0), 0u) << result.out;
}

struct ScratchCase {
    std::string examinee;
    std::string test;
    // What the scratch program prints: the examinee's answer on the
    // smallest list, and the list the query left when it changed it.
    std::string out;
};

// What explain prints is pasted into a main as its instruction says, and
// built and run with exactly the command it prints.
TEST(ExplainScratchMain, BuildsAndRunsAsPrinted) {
    const std::vector<ScratchCase> cases = {
        {"WalksFromLast", "4", "2\n"},
        {"SortsItsList", "2", "49\n[o, o, 44, 2, o]\n[o, o, 49, 1, o]\n"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.examinee);
        ProgramResult explained = runProgram({explainProgram(current.examinee), current.test});
        std::optional<ScratchMain> scratch = scratchMainIn(explained.out);
        ASSERT_TRUE(scratch) << explained.out;
        TemporaryFolder folder;
        writeScratchSource(folder.path, *scratch);
        ProgramOptions options;
        options.workingDirectory = folder.path.string();
        ProgramResult built = runProgram({"/bin/sh", "-c", scratch->command}, options);
        EXPECT_EQ(built.exitCode, 0) << scratch->command << "\n" << built.err;
        EXPECT_EQ(built.out, current.out);
    }
}

// A copy dated before its source stands for a program that was not built
// again after the examinee's last edit.
TEST(ExplainOlderThanItsSource, SaysSoAndExplainsAsBefore) {
    TemporaryFolder scratch;
    fs::path copy = scratch.path / "explain_Correct";
    fs::copy_file(explainProgram("Correct"), copy);
    fs::last_write_time(copy, fs::last_write_time(CORRECT_SOURCE) - std::chrono::hours(1));

    ProgramResult result = runProgram({copy.string(), "1"});
    EXPECT_EQ(result.out, "Test 1 (metodo1) passes: all 381 compares agree.\n");
    EXPECT_EQ(result.err, std::string(CORRECT_SOURCE) + " has changed since " + copy.string() +
                              " was built, so it runs the queries as they were then; `cmake "
                              "--build " KIT_BINARY_DIR
                              " --target explain_Correct` rebuilds "
                              "it.\n");
    EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
