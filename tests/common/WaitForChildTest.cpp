/*
 * Checks that waitForChild reports the same end whether it waits through a pidfd or with waitpid,
 * with a deadline or without. Two tables, of endings and of ways to wait, are crossed, and a new
 * child is started for each pair since a child can be reaped only once. Further tests cover a
 * deadline that passes, a signal during the wait and a child that is already reaped.
 */
#include "Child.h"
#include "Interruptions.h"
#include "RawChild.h"
#include "WaitForChild.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Ending {
    std::string description;
    void (*body)();
    // -1 when a signal ended the child; `signal` is 0 when it exited by itself.
    int exitCode;
    int signal;
};

const std::vector<Ending> endings = {
    {"exits with 0", [] { _exit(0); }, 0, 0},
    {"exits with 3", [] { _exit(3); }, 3, 0},
    {"exits with 255", [] { _exit(255); }, 255, 0},
    {"aborts", [] { std::abort(); }, -1, SIGABRT},
    {"is killed", [] { raise(SIGKILL); }, -1, SIGKILL},
};

// The two ways, each with and without a deadline.
struct Way {
    std::string description;
    bool pidfd;
    // A function instead of a time, so that the 30 seconds count from each wait and not from when
    // the table was built.
    std::optional<SteadyTime> (*deadline)();
};

const std::vector<Way> ways = {
    {"pidfd", true, [] { return std::optional<SteadyTime>(); }},
    {"pidfd until a deadline", true,
     [] { return std::optional<SteadyTime>(std::chrono::steady_clock::now() + 30s); }},
    {"waitpid", false, [] { return std::optional<SteadyTime>(); }},
    {"waitpid until a deadline", false,
     [] { return std::optional<SteadyTime>(std::chrono::steady_clock::now() + 30s); }},
};

std::optional<ChildStatus> waitTheWay(const Way& way, pid_t pid) {
    // The pidfd is opened before the child is reaped, so the pid still names it even if it has
    // ended by now. Without a pidfd the empty descriptor selects the waitpid way.
    FileDescriptor end = way.pidfd ? openPidfd(pid) : FileDescriptor();
    if (way.pidfd && end.get() < 0) ADD_FAILURE() << "this kernel has no pidfd_open";
    return waitForChild(pid, end.get(), way.deadline());
}

TEST(WaitForChild, EveryWayTellsTheSameEnd) {
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.description);
        for (const auto& way : ways) {
            SCOPED_TRACE(way.description);
            std::optional<ChildStatus> status = waitTheWay(way, startChild(ending.body));
            ASSERT_TRUE(status);
            EXPECT_EQ(status->error, 0);
            EXPECT_EQ(status->exitCode(), ending.exitCode);
            EXPECT_EQ(status->signalNumber(), ending.signal);
        }
    }
}

TEST(WaitForChild, ADeadlineLeavesARunningChildToBeWaitedFor) {
    for (const auto& pidfd : {true, false}) {
        SCOPED_TRACE(pidfd ? "pidfd" : "waitpid");
        pid_t pid = startChild([] { pause(); });
        FileDescriptor end = pidfd ? openPidfd(pid) : FileDescriptor();
        auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(waitForChild(pid, end.get(), start + 100ms));
        EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        std::optional<ChildStatus> status = waitForChild(pid, end.get());
        ASSERT_TRUE(status);
        EXPECT_EQ(status->signalNumber(), SIGKILL);
    }
}

// The child signals this process while it is waited for, then exits: the
// wait goes on to the real end instead of reporting the interruption.
TEST(WaitForChild, ASignalThatInterruptsTheWaitIsRetried) {
    for (const auto& way : ways) {
        SCOPED_TRACE(way.description);
        // Set up before the fork, as SIGUSR1 would otherwise end this process by its default
        // action. Each round makes its own, which puts the count back to 0.
        Interruptions interruptions(SIGUSR1);
        pid_t pid = startChild([] {
            // Gives the parent time to enter the wait; the second sleep keeps the child running
            // for a while after the signal.
            usleep(100'000);
            kill(getppid(), SIGUSR1);
            usleep(100'000);
            _exit(5);
        });
        std::optional<ChildStatus> status = waitTheWay(way, pid);
        ASSERT_TRUE(status);
        EXPECT_EQ(status->error, 0);
        EXPECT_EQ(status->exitCode(), 5);
        EXPECT_EQ(interruptions.seen(), 1);
    }
}

TEST(WaitForChild, AChildReapedElsewhereGivesECHILD) {
    pid_t pid = startChild([] { _exit(0); });
    ASSERT_TRUE(waitForChild(pid, -1));
    std::optional<ChildStatus> again = waitForChild(pid, -1);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->error, ECHILD);
}

}  // namespace
