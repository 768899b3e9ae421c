#include "LimitedRun.h"

#include "FileDescriptor.h"
#include "Fork.h"
#include "PipeReader.h"
#include "ProcStatus.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <signal.h>
#include <stdexcept>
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

// True while a process, a zombie too, has `uid` as its real user.
bool anyProcessOf(uid_t uid) {
    std::vector<ProcessStatus> processes = listProcesses();
    return std::any_of(processes.begin(), processes.end(),
                       [uid](const ProcessStatus& process) { return process.uid == uid; });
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

void endProcessesOf(const Identity& identity) {
    if (!identity.switchUser) return;
    // Killed processes count against the user's process limit until they are
    // reaped, so the next program started as this user waits for that too.
    for (int tries = 0; tries < 500; ++tries) {
        signalAllOf(identity);
        if (!anyProcessOf(identity.uid)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
