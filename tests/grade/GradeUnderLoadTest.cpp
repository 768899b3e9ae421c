// Right submissions, some of them slow (tests of about half the time limit),
// graded on an idle machine and on one whose every core is busy with other
// sessions' work: the verdicts are the same, since a test is charged only for
// the processor time of the examinee's own host. Graded as root and as an
// ordinary user.
#include "BusyMachine.h"
#include "Files.h"
#include "RunProgram.h"
#include "Submissions.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The ordinary user of the second run, as root runs it; no grader uses it.
constexpr uid_t examinerId = 60090;

const std::vector<std::string> slowArchives = {"slow1.tar.gz", "slow2.tar.gz", "slow3.tar.gz"};
const std::string rightArchive = "right.tar.gz";

// A test of the slow examinee spends about a second of its host's time.
const std::string timeoutSeconds = "2";

void writeSubmissions(const fs::path& folder) {
    fs::create_directories(folder);
    for (const auto& name : slowArchives) {
        writeArchive((folder / name).string(), submission(examinee("SlowButRight"), "Slow\n"));
    }
    writeArchive((folder / rightArchive).string(), submission(examinee("Correct"), "Right\n"));
}

// The archive's row from the build to the tests passed.
std::string verdictsOf(const std::string& table, const std::string& archive) {
    std::size_t at = table.find("\r\n" + archive + ",");
    if (at == std::string::npos) return "no row";
    std::string row = table.substr(at + 2, table.find("\r\n", at + 2) - at - 2);
    std::size_t start = 0;
    for (int field = 0; field < 3; ++field) start = row.find(',', start) + 1;
    std::size_t end = start;
    for (int field = 0; field < 6; ++field) end = row.find(',', end) + 1;
    return row.substr(start, end - start);
}

ProgramResult grade(const fs::path& scratch, const fs::path& submissions, bool asExaminer) {
    fs::path outputs = scratch / (asExaminer ? "examiner" : "root");
    fs::remove_all(outputs);
    fs::create_directories(outputs / "tmp");
    std::vector<std::string> argv;
    std::vector<std::string> kit;
    if (asExaminer) {
        for (const auto& folder : {outputs, outputs / "tmp"}) {
            EXPECT_EQ(chown(folder.c_str(), examinerId, examinerId), 0);
        }
        argv = {"setpriv", "--reuid=" + std::to_string(examinerId),
                "--regid=" + std::to_string(examinerId), "--clear-groups"};
        fs::path copy = scratch / "examiner-kit";
        if (!fs::exists(copy)) kitCopyIn(copy);
        kit = {"--kit", copy.string()};
    }
    std::vector<std::string> grader = {"env",
                                       "TMPDIR=" + (outputs / "tmp").string(),
                                       GRADE_PROGRAM,
                                       "--timeout",
                                       timeoutSeconds,
                                       "--jobs",
                                       "4"};
    grader.insert(grader.end(), kit.begin(), kit.end());
    grader.push_back(submissions.string());
    argv.insert(argv.end(), grader.begin(), grader.end());
    return runProgram(argv);
}

TEST(GradeUnderLoadTest, SlowButRightSubmissionsPassAlikeOnAnIdleAndABusyMachine) {
    TemporaryFolder scratch;
    fs::permissions(scratch.path, fs::perms(0755));
    fs::path submissions = scratch.path / "submissions";
    writeSubmissions(submissions);
    std::vector<bool> graders = {false};
    if (geteuid() == 0) graders.push_back(true);
    for (bool asExaminer : graders) {
        for (int perCore : {0, 2}) {
            SCOPED_TRACE(std::string(asExaminer ? "an ordinary user's grader, " : "the grader, ") +
                         std::to_string(perCore) + " busy processes a core");
            BusyMachine busy(perCore);
            ProgramResult graded = grade(scratch.path, submissions, asExaminer);
            ASSERT_EQ(graded.exitCode, 0) << graded.err;
            for (const auto& archive : slowArchives) {
                EXPECT_EQ(verdictsOf(graded.out, archive), "built,pass,pass,pass,pass,4,")
                    << archive << "\n"
                    << graded.out;
            }
            EXPECT_EQ(verdictsOf(graded.out, rightArchive), "built,pass,pass,pass,pass,4,");
        }
    }
}

}  // namespace
