/*
 * Runs shell scripts in the sandbox and judges from their output what a program inside sees, whom
 * it runs as and how its end is reported. The helper shell builds the program, which goes to
 * runLimited or straight to a SandboxedProcess. Tests that change their process for good, by
 * giving up root or ending every sandbox, do so in a child of runIsolated and send back what they
 * found as text.
 */
#include "Isolation.h"
#include "LimitedRun.h"
#include "Sandbox.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Run as root, the programs run as this id, which no grader uses.
constexpr uid_t spareId = 60091;

// Only root can take another id; otherwise the default Identity leaves switchUser false and the
// program keeps the user of the tests.
Identity testIdentity() {
    if (geteuid() != 0) return Identity{};
    return Identity{true, spareId, spareId};
}

// A shell behind the compiler's walls, in a view of the toolchain alone.
SandboxedProgram shell(const std::string& script) {
    SandboxedProgram program;
    program.argv = {"/usr/bin/sh", "-c", script};
    program.toolchain = true;
    program.environment = {"PATH=/usr/bin"};
    program.identity = testIdentity();
    return program;
}

TEST(SandboxTest, TheViewHoldsTheToolchainAlone) {
    // Given several folders, ls sorts them and heads each listing with its name, which is why /dev
    // comes before /etc in the text expected below.
    RunResult run = runLimited(shell("ls -A /; ls -A /etc /dev; echo \"tmp:$(ls -A /tmp)\""));
    ASSERT_TRUE(run.ran) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> entries;
    // Splitting into lines counts on a newline at the very end of the output, which the last echo
    // writes.
    for (std::size_t start = 0; start < run.out.size();) {
        std::size_t end = run.out.find('\n', start);
        entries.push_back(run.out.substr(start, end - start));
        start = end + 1;
    }
    // /usr and the links or folders of / that lead into it, as the machine has them.
    for (const char* absent : {"home", "root", "proc", "sys", "work", "run", "var", "opt"}) {
        EXPECT_EQ(std::count(entries.begin(), entries.end(), absent), 0) << absent;
    }
    // Whole lines are compared, so headings such as "/etc:" and the line "tmp:" do not add to the
    // counts.
    for (const char* present : {"usr", "bin", "lib", "etc", "dev", "tmp"}) {
        EXPECT_EQ(std::count(entries.begin(), entries.end(), present), 1) << present;
    }
    EXPECT_NE(run.out.find("/dev:\nnull\n\n/etc:\nld.so.cache\n"), std::string::npos) << run.out;
    // Any entry in /tmp would follow the colon on the same line, so a bare "tmp:" means an empty
    // folder.
    EXPECT_NE(run.out.find("\ntmp:\n"), std::string::npos) << run.out;
}

TEST(SandboxTest, TheProgramRunsAsTheSlotsIdWithoutPrivileges) {
    uid_t expected = geteuid() == 0 ? spareId : geteuid();
    RunResult run = runLimited(shell("id -u; id -G; echo $$; touch /usr/x 2>&1 || echo refused"));
    ASSERT_TRUE(run.ran) << run.err;
    // The shell is the second process of its PID namespace, after bubblewrap's.
    std::string groups = geteuid() == 0 ? std::to_string(spareId) : std::to_string(getegid());
    // The match starts at the newline before the 2, and the 3 added takes in "\n2\n", so the
    // comparison covers both ids and the process id but not what touch printed.
    EXPECT_EQ(run.out.substr(0, run.out.find("\n2\n") + 3),
              std::to_string(expected) + "\n" + groups + "\n2\n");
    EXPECT_NE(run.out.find("refused"), std::string::npos) << run.out;
}

TEST(SandboxTest, ExitStatusesAndSignalsComeThrough) {
    struct Case {
        std::string description;
        std::string script;
        int exitCode;
        int signal;
    };
    // A program ended by a signal has no exit status, so exitCode is then -1; ran is true in both
    // cases, since the program did start.
    const std::vector<Case> cases = {
        {"an exit status", "exit 3", 3, 0},
        {"a signal", "kill -SEGV $$", -1, 11},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        RunResult run = runLimited(shell(current.script));
        EXPECT_TRUE(run.ran) << run.err;
        EXPECT_EQ(run.exitCode, current.exitCode);
        EXPECT_EQ(run.signal, current.signal);
    }
}

TEST(SandboxTest, AMountThatCannotBeMadeStopsTheProgramBeforeItRuns) {
    SandboxedProgram program = shell("echo ran");
    program.mounts.push_back({"/no/such/folder", "/kit", false});
    RunResult run = runLimited(program);
    EXPECT_FALSE(run.ran);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("/no/such/folder"), std::string::npos) << run.err;
}

// A wall that cannot be raised is named, never skipped: here a user that is
// not root cannot take another user's id.
TEST(SandboxTest, AWallThatCannotBeRaisedIsNamed) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to become another user first";
    ChildEnd end = runIsolated(
        [](const ReportPipe& pipe) {
            // The group has to change first: once the user id is given up, the process may no
            // longer change its group.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
            SandboxedProgram program = shell("true");
            // Set by hand, because testIdentity, called in shell after root is gone, asks for no
            // change of user.
            program.identity = Identity{true, spareId, spareId};
            try {
                runLimited(program);
            } catch (const std::runtime_error& error) {
                pipe.send(error.what());
            }
        },
        std::chrono::seconds(30));
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(end.sent, "cannot sandbox: giving up root: Operation not permitted");
}

TEST(SandboxTest, AStoppingGraderEndsEverySandboxAndStartsNoMore) {
    ChildEnd end = runIsolated(
        [](const ReportPipe& pipe) {
            SandboxedProcess sleeper(shell("sleep 60"), {-1, -1, -1, -1});
            // From here on this process can start no sandbox, which would fail later tests if it
            // were not a child of its own.
            endEverySandbox();
            SandboxEnd ended = sleeper.wait();
            pipe.send("signal " + std::to_string(ended.signal) + "; ");
            try {
                // The constructor itself must throw; if it did not, the text sent would stop after
                // the signal and the comparison below would fail.
                SandboxedProcess refused(shell("true"), {-1, -1, -1, -1});
            } catch (const std::runtime_error& error) {
                pipe.send(error.what());
            }
        },
        std::chrono::seconds(30));
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(end.sent, "signal 9; the grader is stopping");
}

}  // namespace
