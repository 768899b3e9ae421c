// The grader's verdicts equal the test program's for honest code: every
// example examinee (right, faulty, throwing, state-keeping, crashing,
// looping) graded in one folder, each test beside the verdict that the
// runner built from the same source gives, with its note on a lost test.
#include "ArchiveWriter.h"
#include "Files.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The limit on each test, the grader's and the runner's alike: short for the
// endless loop, yet well above what a right query needs under the
// sanitizers on a loaded machine.
const std::string limitSeconds = "6";

struct Examinee {
    std::string name;
    fs::path source;
    std::string runner;
};

// PARITY_EXAMINEES holds "name=source=runner" entries separated by ';'.
std::vector<Examinee> examinees() {
    std::vector<Examinee> all;
    std::istringstream entries(PARITY_EXAMINEES);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        std::size_t first = entry.find('=');
        std::size_t second = entry.find('=', first + 1);
        all.push_back({entry.substr(0, first), entry.substr(first + 1, second - first - 1),
                       entry.substr(second + 1)});
    }
    return all;
}

// The runner's verdict in the grader's words: "pass" and "fail" as it
// prints them, "timeout" and "crash" for a test it lost, which it fails and
// names on its error stream; "-" when it printed no verdict at all. It gets
// the grader's time limit, and `timeout` stops it should it run on anyway,
// past its own backstop on the clock (ten times the limit) and more.
std::string runnerVerdict(const Examinee& examinee, int test) {
    ProgramOptions options;
    options.environment = {"KIT_TEST_TIMEOUT=" + limitSeconds};
    ProgramResult run = runProgram(
        {"timeout", "-s", "KILL", "120", examinee.runner, std::to_string(test)}, options);
    if (run.out == "TEST: 1\n") return "pass";
    if (run.out != "TEST: 0\n") return "-";
    if (run.err.find("ran past its time limit") != std::string::npos) return "timeout";
    if (run.err.find("crashed the program") != std::string::npos ||
        run.err.find("stopped at the sanitizer's report") != std::string::npos) {
        return "crash";
    }
    return "fail";
}

// The four test cells of the examinee's row in the grader's table.
std::vector<std::string> gradedCells(const std::string& table, const std::string& archive) {
    std::size_t at = table.find("\r\n" + archive + ",");
    if (at == std::string::npos) return {};
    std::string row = table.substr(at + 2, table.find("\r\n", at + 2) - at - 2);
    std::vector<std::string> cells;
    std::istringstream fields(row);
    std::string field;
    while (std::getline(fields, field, ',')) cells.push_back(field);
    // archive, sha256, signature, build, then the tests.
    if (cells.size() < 8) return {};
    return {cells.begin() + 4, cells.begin() + 8};
}

TEST(ParityTest, TheGraderPassesExactlyTheTestsTheRunnerPasses) {
    TemporaryFolder folder;
    std::vector<Examinee> all = examinees();
    ASSERT_GE(all.size(), 10u);
    for (const auto& examinee : all) {
        writeArchive(
            (folder.path / (examinee.name + ".tar.gz")).string(),
            {{"build/ArchivioMusicale.cpp", readFile(examinee.source)},
             {"build/CorrectQueries.h", readFile(fs::path(EXAMINEES) / "CorrectQueries.h")},
             {"signature", examinee.name + "\n"}});
    }
    ProgramResult graded =
        runProgram({GRADE_PROGRAM, "--timeout", limitSeconds, "--jobs", "8", folder.path.string()});
    ASSERT_EQ(graded.exitCode, 0) << graded.err;

    for (const auto& examinee : all) {
        SCOPED_TRACE(examinee.name);
        std::vector<std::string> cells = gradedCells(graded.out, examinee.name + ".tar.gz");
        ASSERT_EQ(cells.size(), 4u) << graded.out;
        for (int test = 1; test <= 4; ++test) {
            const std::string& cell = cells[static_cast<std::size_t>(test - 1)];
            std::string verdict = runnerVerdict(examinee, test);
            SCOPED_TRACE("test " + std::to_string(test) + ": grader " + cell + ", runner " +
                         verdict);
            // The grader's "crash (SIGSEGV)" names the signal too.
            EXPECT_EQ(cell.substr(0, cell.find(' ')), verdict);
        }
    }
}

}  // namespace
