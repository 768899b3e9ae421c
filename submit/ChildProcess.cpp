/*
 * Starts programs with chosen descriptors and signal settings, waits for them, and turns the
 * result into a ProgramEnd. Every run goes through start, which yields either a live child or the
 * reason there is none, and then through waitFor, which accepts both. The runners differ in what
 * they connect to the child and in whether they limit its time. Each holds one StepSignals object
 * from before the start until the wait is over. Where pipes are used, the parent has to close its
 * own ends at the right moment, or a reader would wait forever.
 */
#include "ChildProcess.h"

#include "FileDescriptor.h"
#include "PipeReader.h"
#include "Spawn.h"
#include "StepSignals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A started program, or the end of one that could not be started.
struct Spawned {
    // Inactive when the start failed; only then does end hold the answer.
    Child child;
    ProgramEnd end;
};

// Does not throw or print on a failed start: the error number travels in the result, so the caller
// decides whether to report it.
Spawned start(const ArgumentVector& argv, std::vector<Redirection> descriptors,
              const StepSignals& signals, bool newProcessGroup) {
    SpawnRequest request;
    request.argv = argv;
    request.descriptors = std::move(descriptors);
    request.defaultSignals = signals.childDefaults();
    request.signalMask = signals.childMask();
    request.newProcessGroup = newProcessGroup;
    Started started = spawnChild(request);
    if (started.error != 0) return {Child(), {ProgramEnd::Kind::NotStarted, started.error, 0}};
    return {std::move(started.child), {}};
}

ProgramEnd endOf(const ChildStatus& status) {
    // Fails for good when, say, the packager was started with SIGCHLD ignored
    // and the child was reaped without it.
    if (status.error != 0) return {ProgramEnd::Kind::NotWaitedFor, status.error, 0};
    return {ProgramEnd::Kind::Ended, 0, status.status};
}

ProgramEnd waitFor(Spawned& spawned) {
    // There is nothing to wait for after a failed start, so the recorded reason is passed on.
    if (!spawned.child.active()) return spawned.end;
    return endOf(spawned.child.wait());
}

// Silent about a program that ran and failed; only a failed start is printed.
void reportIfNotStarted(const ProgramEnd& end, const std::string& program) {
    if (end.kind == ProgramEnd::Kind::NotStarted) {
        std::cerr << "submit: " << describe(end, program) << '\n';
    }
}

}  // namespace

bool ProgramEnd::exitedWithZero() const {
    // The status is read only for Ended, and WIFEXITED must come before WEXITSTATUS: on Linux a
    // program killed by signal 9 has status 9, whose exit part is 0 and would pass for success.
    return kind == Kind::Ended && WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0;
}

std::string describe(const ProgramEnd& end, const std::string& program) {
    switch (end.kind) {
        case ProgramEnd::Kind::NotStarted:
            return "cannot run " + program + ": " + std::strerror(end.error);
        case ProgramEnd::Kind::NotWaitedFor:
            return "cannot tell how " + program + " ended: " + std::strerror(end.error);
        case ProgramEnd::Kind::Ended:
            break;
    }
    // On Linux a status of 9 means signal 9, while 256 means exit status 1.
    if (WIFSIGNALED(end.waitStatus)) {
        int signalNumber = WTERMSIG(end.waitStatus);
        return program + " was ended by signal " + std::to_string(signalNumber) + " (" +
               strsignal(signalNumber) + ")";
    }
    return program + " exited with status " + std::to_string(WEXITSTATUS(end.waitStatus));
}

ProgramEnd runToEnd(const ArgumentVector& argv) {
    StepSignals signals;
    Spawned spawned = start(argv, {}, signals, false);
    return waitFor(spawned);
}

void runAndWait(const ArgumentVector& argv) { reportIfNotStarted(runToEnd(argv), argv[0]); }

ProgramEnd runSilentlyWithin(const ArgumentVector& argv, std::chrono::milliseconds limit) {
    StepSignals signals;
    // One descriptor serves as input and both outputs, hence read and write. O_CLOEXEC keeps the
    // original from staying open in the program.
    FileDescriptor nothing(open("/dev/null", O_RDWR | O_CLOEXEC));
    if (nothing.get() < 0) return {ProgramEnd::Kind::NotStarted, errno, 0};
    // The final true asks for a separate process group; the kill below addresses that group
    // through the negative pid.
    Spawned spawned = start(argv,
                            {{nothing.get(), STDIN_FILENO},
                             {nothing.get(), STDOUT_FILENO},
                             {nothing.get(), STDERR_FILENO}},
                            signals, true);
    // Has to return here, because without a child there is no pid to wait for or to kill.
    if (!spawned.child.active()) return spawned.end;
    // The steady clock keeps the limit right even when the system time is changed.
    std::optional<ChildStatus> status =
        spawned.child.waitUntil(std::chrono::steady_clock::now() + limit);
    if (status) return endOf(*status);
    // The program's own children, a compiler's, go with it.
    kill(-spawned.child.pid(), SIGKILL);
    // The killed program must still be collected. If it ended by itself just before the signal,
    // its own end is returned.
    return waitFor(spawned);
}

CapturedRun runCapturing(const ArgumentVector& argv, int input, std::size_t limit) {
    StepSignals signals;
    std::optional<Pipe> pipe = openPipe();
    if (!pipe) return {{ProgramEnd::Kind::NotStarted, errno, 0}, ""};
    Spawned spawned =
        start(argv, {{input, STDIN_FILENO}, {pipe->writeEnd.get(), STDOUT_FILENO}}, signals, false);
    // While the parent held this copy open, the read below would not see the end of the output.
    pipe->writeEnd.reset();
    // Read to the end, so that a talkative program never blocks on a full pipe.
    PipeText out(limit);
    PipeReader({{pipe->readEnd.get(), &out}}).readUntilClosed();
    CapturedRun run;
    // Waits only after the output has closed; waiting first could hang both sides once the pipe
    // was full.
    run.end = waitFor(spawned);
    run.out = std::move(out.kept);
    return run;
}

void runPipelineAndWait(const ArgumentVector& producer, const ArgumentVector& consumer) {
    StepSignals signals;
    std::optional<Pipe> pipe = openPipe();
    if (!pipe) {
        // Saved first, since writing to the stream may change errno.
        int error = errno;
        std::cerr << "submit: cannot make a pipe: " << std::strerror(error) << '\n';
        return;
    }
    Spawned producerSpawn =
        start(producer, {{pipe->writeEnd.get(), STDOUT_FILENO}}, signals, false);
    // Started even when the producer could not be, in which case it finds its input empty.
    Spawned consumerSpawn = start(consumer, {{pipe->readEnd.get(), STDIN_FILENO}}, signals, false);
    // The parent closes its copies once the children hold theirs, so that the
    // consumer sees the end of its input when the producer ends.
    pipe.reset();
    // Waiting for the producer first cannot stall it: the consumer is already running, and if it
    // failed to start, no read end is left and the producer's writes fail instead of blocking.
    reportIfNotStarted(waitFor(producerSpawn), producer[0]);
    reportIfNotStarted(waitFor(consumerSpawn), consumer[0]);
}
