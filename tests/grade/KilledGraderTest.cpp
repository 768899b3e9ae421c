// A grader killed, or interrupted, while a submission's query runs: nothing
// of the submission's keeps running, an interrupted grader removes its
// scratch folders before it ends, and the next run removes those of a grader
// killed outright, with the students' sources in them.
#include "Child.h"
#include "FileDescriptor.h"
#include "Files.h"
#include "GradingUsersLock.h"
#include "ProcStatus.h"
#include "RunProgram.h"
#include "Spawn.h"
#include "Submissions.h"
#include "TemporaryFolder.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// How a process that should have ended shows in a failure: "host (1234)".
void PrintTo(const ProcessStatus& process, std::ostream* out) {
    *out << process.name << " (" << process.pid << ")";
}

namespace {

// The ordinary user of the runs that root makes as one; no grader uses it.
constexpr uid_t examinerId = 60090;
constexpr uid_t firstGradingUser = 60100;
// What the test plants in the student's source, to look for it on disk.
const std::string studentMarker = "planted-student-e41b";

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::vector<ProcessStatus> processesOf(uid_t first, uid_t last) {
    std::vector<ProcessStatus> found;
    for (const auto& process : listProcesses()) {
        if (process.uid >= first && process.uid <= last) found.push_back(process);
    }
    return found;
}

// A host that this grader started: bubblewrap, the grader's child, is its parent.
bool runsAHost(pid_t grader) {
    std::vector<ProcessStatus> all = listProcesses();
    for (const auto& host : all) {
        if (host.name != "host") continue;
        for (const auto& bubblewrap : all) {
            if (bubblewrap.pid == host.parent && bubblewrap.parent == grader) return true;
        }
    }
    return false;
}

std::vector<fs::path> scratchFoldersIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("grade-", 0) == 0) found.push_back(entry.path());
    }
    return found;
}

bool anyFileHolds(const fs::path& folder, const std::string& text) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && readFile(entry.path()).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

struct Who {
    std::string description;
    bool asExaminer;
};

struct Case {
    std::string description;
    int signal;
    // Only a grader that can still act removes its own scratch folders.
    bool leavesScratch;
};

class KilledGraderTest : public testing::TestWithParam<Who> {
  protected:
    void SetUp() override {
        if (GetParam().asExaminer && geteuid() != 0) GTEST_SKIP() << "needs root to become a user";
        fs::permissions(folder.path, fs::perms(0755));
        fs::create_directories(temporary());
        fs::create_directories(submissions());
        fs::create_directories(empty());
        if (GetParam().asExaminer) {
            ASSERT_EQ(chown(temporary().c_str(), examinerId, examinerId), 0);
            kitCopyIn(folder.path / "kit");
        }
        std::string source = readFile(gradeExaminee("LoopsInTest3")) + "// " + studentMarker + "\n";
        writeArchive((submissions() / "looping.tar.gz").string(),
                     submission(Member{"build/ArchivioMusicale.cpp", source}, "Looping\n"));
    }

    fs::path temporary() const { return folder.path / "tmp"; }
    fs::path submissions() const { return folder.path / "submissions"; }
    fs::path empty() const { return folder.path / "empty"; }

    std::vector<std::string> graderCommand(const fs::path& graded) const {
        std::vector<std::string> argv;
        if (GetParam().asExaminer) {
            argv = {"setpriv", "--reuid=" + std::to_string(examinerId),
                    "--regid=" + std::to_string(examinerId), "--clear-groups"};
        }
        std::vector<std::string> grader{"env",         "TMPDIR=" + temporary().string(),
                                        GRADE_PROGRAM, "--timeout",
                                        "60",          graded.string()};
        if (GetParam().asExaminer) {
            grader.insert(grader.begin() + 3, {"--kit", (folder.path / "kit").string()});
        }
        argv.insert(argv.end(), grader.begin(), grader.end());
        return argv;
    }

    // The ids of whatever runs a submission.
    uid_t firstId() const { return GetParam().asExaminer ? examinerId : firstGradingUser; }
    uid_t lastId() const { return GetParam().asExaminer ? examinerId : firstGradingUser + 63; }

    // Starts the grader on the looping submission and waits until its host
    // runs the endless query.
    Child startGraderUntilTheHostRuns() {
        FileDescriptor quiet(open("/dev/null", O_WRONLY | O_CLOEXEC));
        SpawnRequest request;
        request.argv = graderCommand(submissions());
        request.descriptors = {{quiet.get(), 1}, {quiet.get(), 2}};
        Started started = spawnChild(request);
        EXPECT_EQ(started.error, 0);
        pid_t grader = started.child.pid();
        EXPECT_TRUE(waitUntil([&] { return runsAHost(grader); }, std::chrono::seconds(120)));
        return std::move(started.child);
    }

    TemporaryFolder folder;
};

const std::vector<Case> cases = {
    {"killed outright", SIGKILL, true},
    {"interrupted", SIGINT, false},
    {"asked to end", SIGTERM, false},
};

TEST_P(KilledGraderTest, NothingOfTheSubmissionOutlivesTheGrader) {
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        Child grader = startGraderUntilTheHostRuns();
        ASSERT_TRUE(grader.kill(current.signal));
        ChildStatus end = grader.wait();
        ASSERT_EQ(end.error, 0);
        EXPECT_EQ(end.signalNumber(), current.signal) << end.status;
        {
            // While the test holds it, no other grader uses the grading users' ids.
            GradingUsersLock lock;
            EXPECT_TRUE(waitUntil([&] { return processesOf(firstId(), lastId()).empty(); },
                                  std::chrono::seconds(2)))
                << testing::PrintToString(processesOf(firstId(), lastId()));
        }
        EXPECT_EQ(scratchFoldersIn(temporary()).size(), current.leavesScratch ? 1u : 0u);
        EXPECT_EQ(anyFileHolds(temporary(), studentMarker), current.leavesScratch);

        ProgramResult next = runProgram(graderCommand(empty()));
        EXPECT_EQ(next.exitCode, 0) << next.err;
        EXPECT_TRUE(scratchFoldersIn(temporary()).empty());
        EXPECT_FALSE(anyFileHolds(temporary(), studentMarker));
    }
}

// A run that is alive keeps its scratch folder when another one starts.
TEST_P(KilledGraderTest, TheNextRunLeavesALiveRunsFolderAlone) {
    if (geteuid() == 0 && !GetParam().asExaminer) GTEST_SKIP() << "graders run as root take turns";
    Child grader = startGraderUntilTheHostRuns();
    ProgramResult next = runProgram(graderCommand(empty()));
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(scratchFoldersIn(temporary()).size(), 1u);
    EXPECT_TRUE(anyFileHolds(temporary(), studentMarker));
    grader.kill(SIGTERM);
    grader.wait();
}

INSTANTIATE_TEST_SUITE_P(Graders, KilledGraderTest,
                         testing::Values(Who{"AsRootOrThisUser", false},
                                         Who{"AsAnOrdinaryUser", true}),
                         [](const testing::TestParamInfo<Who>& who) {
                             return who.param.description;
                         });

}  // namespace
