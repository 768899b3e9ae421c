#include "Isolation.h"
#include "Sandbox.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

TEST(SandboxTest, EveryWallHoldsForTheGrader) { EXPECT_EQ(sandboxProblem(Identity{}), ""); }

// A wall that cannot be raised is named, never skipped: here a user that is
// not root cannot take another user's id.
TEST(SandboxTest, AWallThatCannotBeRaisedIsNamed) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to become another user first";
    ChildEnd end = runIsolated(
        [](const ReportPipe& pipe) {
            // Dumpable again after the change of ids, as a process started by
            // that user is, so that it may write its own namespace's maps.
            if (setgid(65534) != 0 || setuid(65534) != 0 || prctl(PR_SET_DUMPABLE, 1) != 0) {
                _exit(1);
            }
            pipe.send(sandboxProblem(Identity{true, 60099, 60099}));
        },
        std::chrono::seconds(30));
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(end.sent, "giving up root: Operation not permitted");
}

}  // namespace
