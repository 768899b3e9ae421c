/*
 * Checks that spawnChild starts a program with the descriptors, folder, arguments, environment and
 * signal state that a SpawnRequest asks for. The helper run adds two pipes to the request, reads
 * both to their end and then waits, so a test can compare what the program itself printed with
 * what was asked. A program that cannot be found gives an error number and no active child.
 */
#include "FileDescriptor.h"
#include "PipeReader.h"
#include "Spawn.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Ran {
    std::string out;
    std::string err;
    ChildStatus status;
};

// Runs the request with its standard output and error on pipes.
Ran run(SpawnRequest request) {
    Pipe out = makePipe();
    Pipe err = makePipe();
    // `request` is this function's own copy, so the additions leave the caller's untouched.
    request.descriptors.push_back({out.writeEnd.get(), STDOUT_FILENO});
    request.descriptors.push_back({err.writeEnd.get(), STDERR_FILENO});
    Started started = spawnChild(request);
    EXPECT_EQ(started.error, 0);
    out.writeEnd.reset();
    err.writeEnd.reset();
    PipeText outText;
    PipeText errText;
    // No deadline here: the reading ends when the program and whatever shares its descriptors have
    // closed them. It comes before wait, as a program blocked on a full pipe would never exit.
    PipeReader({{out.readEnd.get(), &outText}, {err.readEnd.get(), &errText}}).readUntilClosed();
    return {outText.kept, errText.kept, started.child.wait()};
}

TEST(Spawn, GivesTheProgramItsDescriptorsFolderAndArguments) {
    SpawnRequest request;
    // sh -c takes the first argument after the script as $0.
    request.argv = {"sh", "-c", "pwd; echo \"$0\" >&2; exit 4", "the-argument"};
    request.workingDirectory = "/usr";
    Ran ran = run(request);
    EXPECT_EQ(ran.out, "/usr\n");
    EXPECT_EQ(ran.err, "the-argument\n");
    EXPECT_EQ(ran.status.exitCode(), 4);
}

TEST(Spawn, TheEnvironmentGivenIsTheWholeOne) {
    SpawnRequest request;
    request.argv = {"/usr/bin/env"};
    request.environment = std::vector<std::string>{"KIT_ONE=1", "KIT_TWO=two words"};
    // An exact match, so a single inherited variable would fail it.
    EXPECT_EQ(run(request).out, "KIT_ONE=1\nKIT_TWO=two words\n");
}

TEST(Spawn, WithoutOneTheProgramGetsThisProcesssEnvironment) {
    ASSERT_EQ(setenv("KIT_SPAWN_PROBE", "inherited", 1), 0);
    SpawnRequest request;
    request.argv = {"sh", "-c", "echo \"$KIT_SPAWN_PROBE\""};
    EXPECT_EQ(run(request).out, "inherited\n");
    unsetenv("KIT_SPAWN_PROBE");
}

TEST(Spawn, AMissingProgramGivesItsErrorNumber) {
    SpawnRequest request;
    request.argv = {"kit-no-such-program-anywhere"};
    Started started = spawnChild(request);
    EXPECT_EQ(started.error, ENOENT);
    EXPECT_FALSE(started.child.active());
}

// Whether a signal is in one of the masks of a process's /proc status, such
// as "SigIgn:\t0000000000000200".
bool inMask(const std::string& status, const std::string& field, int signalNumber) {
    std::istringstream lines(status);
    std::string line;
    while (std::getline(lines, line)) {
        // rfind from position 0 can match only at the start of the line.
        if (line.rfind(field + ":\t", 0) != 0) continue;
        unsigned long long mask = std::strtoull(line.c_str() + field.size() + 2, nullptr, 16);
        // Signal n is bit n - 1: SIGUSR1 is 10 on most Linux systems, so 0x200 shifted right by 9
        // leaves 1.
        return (mask >> (signalNumber - 1)) & 1u;
    }
    ADD_FAILURE() << "no " << field << " in " << status;
    return false;
}

struct SignalCase {
    std::string description;
    bool defaultUsr1;
    bool maskUsr2;
    bool usr1Ignored;
    bool usr2Blocked;
};

// With SIGUSR1 ignored here, what the program's own status shows.
TEST(Spawn, TheProgramGetsTheSignalStateAskedFor) {
    const std::vector<SignalCase> cases = {
        {"an ignored signal stays ignored", false, false, true, false},
        {"one set back to its default action", true, false, false, false},
        {"the mask asked for", false, true, true, true},
    };
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    // An ignored signal stays ignored across exec, while a handler would be reset, so it takes
    // SIG_IGN to show whether defaultSignals has an effect.
    sigaction(SIGUSR1, &ignore, &previous);
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        SpawnRequest request;
        request.argv = {"cat", "/proc/self/status"};
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGUSR1);
        if (current.defaultUsr1) request.defaultSignals = set;
        sigemptyset(&set);
        sigaddset(&set, SIGUSR2);
        if (current.maskUsr2) request.signalMask = set;
        std::string status = run(request).out;
        EXPECT_EQ(inMask(status, "SigIgn", SIGUSR1), current.usr1Ignored);
        EXPECT_EQ(inMask(status, "SigBlk", SIGUSR2), current.usr2Blocked);
    }
    // Dispositions belong to the whole process, so later tests would inherit the ignored signal.
    sigaction(SIGUSR1, &previous, nullptr);
}

}  // namespace
