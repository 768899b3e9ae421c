#include "LimitedRun.h"

#include "FileDescriptor.h"
#include "Fork.h"
#include "PipeReader.h"
#include "ProcStatus.h"
#include "RetryOnInterrupt.h"

#include <chrono>
#include <fcntl.h>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t outputBound = 64 * 1024;

// Sends SIGKILL to every process of the identity's user.
void signalAllOf(const Identity& identity) {
    Started started = forkChild([&] {
        // As that user, -1 reaches exactly its processes (and not this one).
        if (!becomeIdentity(identity)) _exit(1);
        kill(-1, SIGKILL);
        _exit(0);
    });
    if (started.error != 0) throw std::runtime_error("fork failed");
    if (started.child.wait().error != 0) throw std::runtime_error("waitpid failed");
}

// The processes, zombies too, that have `uid` as their real user.
std::vector<ProcessStatus> processesOf(uid_t uid) {
    std::vector<ProcessStatus> found;
    for (const auto& process : listProcesses()) {
        if (process.uid == uid) found.push_back(process);
    }
    return found;
}

// A program's process that outlived its bubblewrap came to the grader, which
// adopts orphans, and stays a zombie of the grader's until reaped here: one
// that no sandbox's owner waits for, so that no owner loses its child.
void reapAdoptedOrphans(const std::vector<ProcessStatus>& processes) {
    for (const auto& process : processes) {
        if (process.parent != getpid() || isRunningSandbox(process.pid)) continue;
        retryOnInterrupt([&] { return waitpid(process.pid, nullptr, WNOHANG); });
    }
}

// "host (1234), cc1plus (1240)": the first few, for a person to look into.
std::string named(const std::vector<ProcessStatus>& processes) {
    std::string names;
    for (std::size_t i = 0; i < processes.size() && i < 5; ++i) {
        if (!names.empty()) names += ", ";
        names += processes[i].name + " (" + std::to_string(processes[i].pid) + ")";
    }
    if (processes.size() > 5) names += " and " + std::to_string(processes.size() - 5) + " more";
    return names;
}

}  // namespace

RunResult runLimited(const SandboxedProgram& program) {
    FileDescriptor input(open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (input.get() < 0) throw std::runtime_error("cannot open /dev/null");
    Pipe out = makePipe();
    Pipe err = makePipe();
    auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(program.limits.wallSeconds);
    SandboxedProcess process(program, {input.get(), out.writeEnd.get(), err.writeEnd.get(), -1});
    out.writeEnd.reset();
    err.writeEnd.reset();

    // Both streams until the program has ended and they are closed. What the
    // program left behind dies with its sandbox, which lets go of the streams.
    PipeText outText(outputBound);
    PipeText errText(outputBound);
    PipeReader streams({{out.readEnd.get(), &outText}, {err.readEnd.get(), &errText}});
    RunResult result;
    result.timedOut = !streams.readUntilEnd(process.endDescriptor(), deadline);
    result.out = std::move(outText.kept);
    result.err = std::move(errText.kept);
    if (result.timedOut) process.kill();
    SandboxEnd end = process.wait();
    result.ran = end.ran;
    result.exitCode = end.exitCode;
    result.signal = end.signal;
    return result;
}

void endProcessesOf(const Identity& identity, std::chrono::milliseconds within) {
    if (!identity.switchUser) return;
    // Killed processes count against the user's process limit until they are
    // reaped, so the next program started as this user waits for that too.
    auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
        signalAllOf(identity);
        std::vector<ProcessStatus> left = processesOf(identity.uid);
        reapAdoptedOrphans(left);
        left = processesOf(identity.uid);
        if (left.empty()) return;
        if (std::chrono::steady_clock::now() >= deadline) {
            throw std::runtime_error("the processes of grading id " + std::to_string(identity.uid) +
                                     " did not end within " + std::to_string(within.count()) +
                                     " ms of SIGKILL: " + named(left));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
