// Graders run as root share the machine's grading ids, one grader an id: a
// grader takes the ids that are free, grades with fewer when others hold the
// rest, says so and gives up after its wait when none comes free, and skips
// an id whose leftovers it cannot end, naming them.
#include "Child.h"
#include "FileDescriptor.h"
#include "Fork.h"
#include "GradingIdLock.h"
#include "GradingIdRange.h"
#include "LimitedRun.h"
#include "ProcStatus.h"
#include "RetryOnInterrupt.h"
#include "RunProgram.h"
#include "Submissions.h"
#include "TemporaryFolder.h"
#include "WaitUntil.h"
#include "WriteAll.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string rangeText() {
    return std::to_string(firstGradingId()) + "-" +
           std::to_string(firstGradingId() + gradingIdCount - 1);
}

// Holds the locks of every id of the range but the first `free` ones, as
// other graders would.
std::vector<GradingIdLock> holdAllBut(uid_t free) {
    std::vector<GradingIdLock> locks;
    for (uid_t id = firstGradingId() + free; id < firstGradingId() + gradingIdCount; ++id) {
        std::optional<GradingIdLock> lock = GradingIdLock::tryTake(id);
        EXPECT_TRUE(lock) << id;
        if (lock) locks.push_back(std::move(*lock));
    }
    return locks;
}

// A process of `id` that nobody can end: a zombie whose parent, a process of
// root's that this test starts, never reaps it while it lives. Not a child
// of the test itself, which reaps the leftovers it adopts as a grader does.
struct Zombie {
    Child parent;
    pid_t pid;
};

Zombie zombieOf(uid_t id) {
    Pipe pipe = makePipe();
    FileDescriptor& readEnd = pipe.readEnd;
    FileDescriptor& writeEnd = pipe.writeEnd;
    Started started = forkChild([id, &writeEnd] {
        pid_t zombie = fork();
        if (zombie == 0) {
            if (syscall(SYS_setresuid, id, id, id) != 0) _exit(1);
            _exit(0);
        }
        if (!writeAll(writeEnd.get(),
                      std::string(reinterpret_cast<const char*>(&zombie), sizeof zombie))) {
            _exit(1);
        }
        for (;;) pause();
    });
    EXPECT_EQ(started.error, 0);
    writeEnd.reset();
    pid_t zombie = -1;
    EXPECT_EQ(retryOnInterrupt([&] { return read(readEnd.get(), &zombie, sizeof zombie); }),
              static_cast<ssize_t>(sizeof zombie));
    // Ready once it is a process of `id`, whatever the machine's load.
    EXPECT_TRUE(waitUntil(
        [&] {
            std::optional<ProcessStatus> status = processStatus(zombie);
            return status && status->uid == id;
        },
        std::chrono::seconds(30)));
    return {std::move(started.child), zombie};
}

class GradingIdsTest : public testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "only a grader run as root grades as other ids";
        fs::create_directories(submissions());
        for (const char* name : {"a.tar.gz", "b.tar.gz", "c.tar.gz"}) {
            writeArchive((submissions() / name).string(),
                         submission(examinee("Correct"), "Right\n"));
        }
    }

    fs::path submissions() const { return folder.path / "submissions"; }

    ProgramResult grade(const std::vector<std::string>& options) const {
        std::vector<std::string> argv{GRADE_PROGRAM, "--timeout", "5"};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back(submissions().string());
        return runProgram(argv);
    }

    TemporaryFolder folder;
};

const std::string everyRowPasses = "built,pass,pass,pass,pass,4,";

int passingRows(const std::string& table) {
    int rows = 0;
    for (std::size_t at = table.find(everyRowPasses); at != std::string::npos;
         at = table.find(everyRowPasses, at + 1)) {
        ++rows;
    }
    return rows;
}

TEST_F(GradingIdsTest, AGraderGradesWithTheIdsThatOthersLeaveFree) {
    std::vector<GradingIdLock> others = holdAllBut(2);
    ProgramResult graded = grade({"--jobs", "3"});
    ASSERT_EQ(graded.exitCode, 0) << graded.err;
    EXPECT_EQ(passingRows(graded.out), 3) << graded.out;
    EXPECT_NE(graded.err.find("grade: only 2 of the grading ids " + rangeText() +
                              " are free (other graders hold the rest); grading 2 at a time "
                              "instead of 3\n"),
              std::string::npos)
        << graded.err;
}

TEST_F(GradingIdsTest, AGraderThatGetsNoIdWithinItsWaitSaysSoAndEnds) {
    std::vector<GradingIdLock> others = holdAllBut(0);
    ProgramResult graded = grade({"--id-wait", "1"});
    EXPECT_EQ(graded.exitCode, 1);
    EXPECT_EQ(graded.out, "");
    EXPECT_NE(graded.err.find("grade: no grading id of " + rangeText() +
                              " came free within 1 s: other graders hold them all"),
              std::string::npos)
        << graded.err;
}

TEST_F(GradingIdsTest, AnIdWhoseLeftoversCannotBeEndedIsNamedAndPassedOver) {
    Zombie zombie = zombieOf(firstGradingId());
    ProgramResult graded = grade({"--jobs", "2"});
    ASSERT_EQ(graded.exitCode, 0) << graded.err;
    EXPECT_EQ(passingRows(graded.out), 3) << graded.out;
    std::string named = "grade: the processes of grading id " + std::to_string(firstGradingId()) +
                        " did not end within 30000 ms of SIGKILL: ";
    EXPECT_NE(graded.err.find(named), std::string::npos) << graded.err;
    EXPECT_NE(graded.err.find("; grading without id " + std::to_string(firstGradingId()) + "\n"),
              std::string::npos)
        << graded.err;
}

// A leftover that appears while a submission is graded costs that
// submission its grade, with the reason, and never reads as a sandbox that
// cannot be raised.
TEST_F(GradingIdsTest, ALeftoverDuringGradingIsAGraderErrorThatSaysWhy) {
    fs::remove_all(submissions());
    fs::create_directories(submissions());
    writeArchive((submissions() / "loops.tar.gz").string(),
                 submission(gradeExaminee("LoopsInTest3"), "Loops\n"));
    std::vector<GradingIdLock> others = holdAllBut(1);
    ProgramResult graded;
    std::thread grader([&] { graded = grade({"--jobs", "1"}); });
    // The submission's host, which loops in test 3: still there a second
    // later, unlike the host of the grader's trial of its walls, which runs
    // at the start with the same id and ends at once.
    auto hostRuns = [] {
        for (const auto& process : listProcesses()) {
            if (process.name != "host" || process.uid != firstGradingId()) continue;
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::optional<ProcessStatus> still = processStatus(process.pid);
            return still && still->name == "host";
        }
        return false;
    };
    EXPECT_TRUE(waitUntil(hostRuns, std::chrono::seconds(120)));
    Zombie zombie = zombieOf(firstGradingId());
    grader.join();
    ASSERT_EQ(graded.exitCode, 0) << graded.err;
    std::optional<ProcessStatus> left = processStatus(zombie.pid);
    ASSERT_TRUE(left);
    EXPECT_NE(graded.out.find(",not graded,not built,not built,not built,not built,0,grader "
                              "error: the processes of grading id " +
                              std::to_string(firstGradingId()) +
                              " did not end within 30000 ms of "
                              "SIGKILL: " +
                              left->name + " (" + std::to_string(zombie.pid) + "),"),
              std::string::npos)
        << graded.out;
    EXPECT_EQ(graded.out.find("cannot sandbox"), std::string::npos) << graded.out;
}

TEST(EndProcessesOf, SaysWhatIsLeftWhenItCannotEndIt) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to make a process of another id";
    uid_t id = firstGradingId() + gradingIdCount - 1;
    Zombie zombie = zombieOf(id);
    try {
        endProcessesOf({true, id, id}, std::chrono::milliseconds(200));
        ADD_FAILURE() << "a zombie of " << id << " was ended";
    } catch (const std::runtime_error& error) {
        std::optional<ProcessStatus> left = processStatus(zombie.pid);
        ASSERT_TRUE(left);
        EXPECT_EQ(std::string(error.what()),
                  "the processes of grading id " + std::to_string(id) +
                      " did not end within 200 ms of SIGKILL: " + left->name + " (" +
                      std::to_string(zombie.pid) + ")");
    }
}

}  // namespace
