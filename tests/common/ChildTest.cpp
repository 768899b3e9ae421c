/*
 * Checks that a Child owns one forked process until that process is reaped. The tests start bare
 * processes, hand their pids over, and then look with waitpid from outside at what a destructor, a
 * move assignment or a wait has left. Once a wait has taken the end, further calls must fail and
 * leave other children alone.
 */
#include "Child.h"
#include "RawChild.h"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gone for good: neither running nor a zombie still to be reaped.
bool reaped(pid_t pid) {
    // WNOHANG keeps this from hanging on a child that still runs: waitpid then gives 0, which
    // counts as not reaped.
    errno = 0;
    return waitpid(pid, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

TEST(Child, OneStillRunningWhenItsOwnerGoesIsKilledAndReaped) {
    pid_t pid = startChild([] { pause(); });
    { Child child(pid); }
    EXPECT_TRUE(reaped(pid));
}

TEST(Child, TakingOverAnotherEndsTheOneItHeld) {
    pid_t first = startChild([] { pause(); });
    pid_t second = startChild([] { _exit(3); });
    Child child(first);
    child = Child(second);
    EXPECT_TRUE(reaped(first));
    EXPECT_EQ(child.pid(), second);
    EXPECT_EQ(child.wait().exitCode(), 3);
    EXPECT_FALSE(child.active());
}

// waitpid(-1) would reap whichever child of the process ends first.
TEST(Child, WaitingOnceMoreReapsNoOtherChild) {
    Child child(startChild([] { _exit(0); }));
    EXPECT_EQ(child.wait().error, 0);
    pid_t other = startChild([] { _exit(7); });
    EXPECT_EQ(child.wait().error, ECHILD);
    // A value that holds ECHILD, not the empty optional that stands for a deadline passed.
    EXPECT_EQ(child.waitUntil(std::chrono::steady_clock::now())->error, ECHILD);
    EXPECT_FALSE(child.kill());
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

TEST(Child, WaitUntilTellsARunningChildFromAnEndedOne) {
    Child child(startChild([] { pause(); }));
    EXPECT_FALSE(child.waitUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(50)));
    EXPECT_TRUE(child.active());
    EXPECT_TRUE(child.kill(SIGTERM));
    std::optional<ChildStatus> status =
        child.waitUntil(std::chrono::steady_clock::now() + std::chrono::seconds(30));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->signalNumber(), SIGTERM);
    EXPECT_FALSE(child.active());
}

}  // namespace
