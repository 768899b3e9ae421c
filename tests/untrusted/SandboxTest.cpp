#include "Sandbox.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(SandboxTest, EveryWallHoldsForTheGrader) { EXPECT_EQ(sandboxProblem(Identity{}), ""); }

// A wall that cannot be raised is named, never skipped: here a user that is
// not root cannot take another user's id.
TEST(SandboxTest, AWallThatCannotBeRaisedIsNamed) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to become another user first";
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(ends[0]);
        // Dumpable again after the change of ids, as a process started by
        // that user is, so that it may write its own namespace's maps.
        if (setgid(65534) != 0 || setuid(65534) != 0 || prctl(PR_SET_DUMPABLE, 1) != 0) _exit(1);
        std::string problem = sandboxProblem(Identity{true, 60099, 60099});
        ssize_t written = write(ends[1], problem.data(), problem.size());
        _exit(written == static_cast<ssize_t>(problem.size()) ? 0 : 1);
    }
    close(ends[1]);
    std::string problem;
    char buffer[256];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        problem.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(problem, "giving up root: Operation not permitted");
}

}  // namespace
