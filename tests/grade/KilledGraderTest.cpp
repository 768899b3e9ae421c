// A grader killed, or interrupted, while a submission's query runs: nothing
// of the submission's keeps running, an interrupted grader removes its
// scratch folders before it ends, and the next run removes those of a grader
// killed outright, with the students' sources in them.
#include "Child.h"
#include "FileDescriptor.h"
#include "Files.h"
#include "GradingIdLock.h"
#include "GradingIdRange.h"
#include "ProcStatus.h"
#include "RunProgram.h"
#include "Spawn.h"
#include "Submissions.h"
#include "TemporaryFolder.h"
#include "WaitUntil.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// How a process that should have ended shows in a failure: "host (1234)".
void PrintTo(const ProcessStatus& process, std::ostream* out) {
    *out << process.name << " (" << process.pid << ")";
}

namespace {

// Its own, since it looks at the processes of that user.
const uid_t examinerId = examinerOfThisTest();
// What the test plants in the student's source, to look for it on disk.
const std::string studentMarker = "planted-student-e41b";

// The processes of the ids in `ids`.
std::vector<ProcessStatus> processesOf(const std::vector<uid_t>& ids) {
    std::vector<ProcessStatus> found;
    for (const auto& process : listProcesses()) {
        if (std::find(ids.begin(), ids.end(), process.uid) != ids.end()) found.push_back(process);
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

// Read while a grader may be making and removing files below `folder`: what
// goes meanwhile is passed over.
bool anyFileHolds(const fs::path& folder, const std::string& text) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code gone;
        if (!entry->is_regular_file(gone)) continue;
        std::ifstream in(entry->path(), std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (content.find(text) != std::string::npos) return true;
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
    uid_t firstId() const { return GetParam().asExaminer ? examinerId : firstGradingId(); }
    uid_t lastId() const {
        return GetParam().asExaminer ? examinerId : firstGradingId() + gradingIdCount - 1;
    }

    // Starts the grader on the looping submission and waits until its host
    // runs the endless query: the host of the grader's trial of its walls,
    // which runs before any archive is read, does not count.
    Child startGraderUntilTheHostRuns() {
        FileDescriptor quiet(open("/dev/null", O_WRONLY | O_CLOEXEC));
        SpawnRequest request;
        request.argv = graderCommand(submissions());
        request.descriptors = {{quiet.get(), 1}, {quiet.get(), 2}};
        Started started = spawnChild(request);
        EXPECT_EQ(started.error, 0);
        pid_t grader = started.child.pid();
        EXPECT_TRUE(
            waitUntil([&] { return anyFileHolds(temporary(), studentMarker) && runsAHost(grader); },
                      std::chrono::seconds(120)));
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
            // While the test holds their locks, no other grader uses these ids.
            std::vector<GradingIdLock> locks;
            std::vector<uid_t> held;
            for (uid_t id = firstId(); id <= lastId(); ++id) {
                if (geteuid() != 0) {
                    held.push_back(id);
                } else if (std::optional<GradingIdLock> lock = GradingIdLock::tryTake(id)) {
                    locks.push_back(std::move(*lock));
                    held.push_back(id);
                }
            }
            // On a busy machine the killed take a moment to go.
            EXPECT_TRUE(
                waitUntil([&] { return processesOf(held).empty(); }, std::chrono::seconds(30)))
                << testing::PrintToString(processesOf(held));
        }
        EXPECT_EQ(scratchFoldersIn(temporary()).size(), current.leavesScratch ? 1u : 0u);
        EXPECT_EQ(anyFileHolds(temporary(), studentMarker), current.leavesScratch);

        ProgramResult next = runProgram(graderCommand(empty()));
        EXPECT_EQ(next.exitCode, 0) << next.err;
        EXPECT_TRUE(scratchFoldersIn(temporary()).empty());
        EXPECT_FALSE(anyFileHolds(temporary(), studentMarker));
    }
}

// A run that is alive keeps its scratch folder when another one starts, and
// graders run as root share the ids instead of taking turns.
TEST_P(KilledGraderTest, TheNextRunLeavesALiveRunsFolderAlone) {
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
