// The grader's verdicts equal the test program's for honest code: every
// example examinee (right, faulty, throwing, state-keeping, crashing,
// looping) graded in one folder, each test beside the digit that the runner
// built from the same source prints.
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

// "1" or "0" as the runner prints it, or "-" when it printed no verdict (a
// crash, or stopped by `timeout` when it ran on).
std::string runnerDigit(const Examinee& examinee, int test) {
    ProgramResult run =
        runProgram({"timeout", "-s", "KILL", "4", examinee.runner, std::to_string(test)});
    if (run.out == "TEST: 1\n") return "1";
    if (run.out == "TEST: 0\n") return "0";
    return "-";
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
        runProgram({GRADE_PROGRAM, "--timeout", "3", "--jobs", "8", folder.path.string()});
    ASSERT_EQ(graded.exitCode, 0) << graded.err;

    for (const auto& examinee : all) {
        SCOPED_TRACE(examinee.name);
        std::vector<std::string> cells = gradedCells(graded.out, examinee.name + ".tar.gz");
        ASSERT_EQ(cells.size(), 4u) << graded.out;
        for (int test = 1; test <= 4; ++test) {
            const std::string& cell = cells[static_cast<std::size_t>(test - 1)];
            std::string digit = runnerDigit(examinee, test);
            SCOPED_TRACE("test " + std::to_string(test) + ": grader " + cell + ", runner " + digit);
            EXPECT_EQ(cell == "pass", digit == "1");
            // A test the runner could not finish is a crash or a timeout, never a plain fail.
            EXPECT_EQ(cell == "fail", digit == "0");
        }
    }
}

}  // namespace
