#include "ChildProcess.h"

#include "FileDescriptor.h"
#include "PipeReader.h"
#include "Spawn.h"
#include "StepSignals.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A started program, or the end of one that could not be started.
struct Spawned {
    Child child;
    ProgramEnd end;
};

Spawned start(const ArgumentVector& argv, std::vector<Redirection> descriptors,
              const StepSignals& signals) {
    SpawnRequest request;
    request.argv = argv;
    request.descriptors = std::move(descriptors);
    request.defaultSignals = signals.childDefaults();
    request.signalMask = signals.childMask();
    Started started = spawnChild(request);
    if (started.error != 0) return {Child(), {ProgramEnd::Kind::NotStarted, started.error, 0}};
    return {std::move(started.child), {}};
}

ProgramEnd waitFor(Spawned& spawned) {
    if (!spawned.child.active()) return spawned.end;
    ChildStatus status = spawned.child.wait();
    // Fails for good when, say, the packager was started with SIGCHLD ignored
    // and the child was reaped without it.
    if (status.error != 0) return {ProgramEnd::Kind::NotWaitedFor, status.error, 0};
    return {ProgramEnd::Kind::Ended, 0, status.status};
}

void reportIfNotStarted(const ProgramEnd& end, const std::string& program) {
    if (end.kind == ProgramEnd::Kind::NotStarted) {
        std::cerr << "submit: " << describe(end, program) << '\n';
    }
}

}  // namespace

bool ProgramEnd::exitedWithZero() const {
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
    if (WIFSIGNALED(end.waitStatus)) {
        int signalNumber = WTERMSIG(end.waitStatus);
        return program + " was ended by signal " + std::to_string(signalNumber) + " (" +
               strsignal(signalNumber) + ")";
    }
    return program + " exited with status " + std::to_string(WEXITSTATUS(end.waitStatus));
}

ProgramEnd runToEnd(const ArgumentVector& argv) {
    StepSignals signals;
    Spawned spawned = start(argv, {}, signals);
    return waitFor(spawned);
}

void runAndWait(const ArgumentVector& argv) { reportIfNotStarted(runToEnd(argv), argv[0]); }

CapturedRun runCapturing(const ArgumentVector& argv, int input, std::size_t limit) {
    StepSignals signals;
    std::optional<Pipe> pipe = openPipe();
    if (!pipe) return {{ProgramEnd::Kind::NotStarted, errno, 0}, ""};
    Spawned spawned =
        start(argv, {{input, STDIN_FILENO}, {pipe->writeEnd.get(), STDOUT_FILENO}}, signals);
    pipe->writeEnd.reset();
    // Read to the end, so that a talkative program never blocks on a full pipe.
    PipeText out(limit);
    PipeReader({{pipe->readEnd.get(), &out}}).readUntilClosed();
    CapturedRun run;
    run.end = waitFor(spawned);
    run.out = std::move(out.kept);
    return run;
}

void runPipelineAndWait(const ArgumentVector& producer, const ArgumentVector& consumer) {
    StepSignals signals;
    std::optional<Pipe> pipe = openPipe();
    if (!pipe) {
        int error = errno;
        std::cerr << "submit: cannot make a pipe: " << std::strerror(error) << '\n';
        return;
    }
    Spawned producerSpawn = start(producer, {{pipe->writeEnd.get(), STDOUT_FILENO}}, signals);
    Spawned consumerSpawn = start(consumer, {{pipe->readEnd.get(), STDIN_FILENO}}, signals);
    // The parent closes its copies once the children hold theirs, so that the
    // consumer sees the end of its input when the producer ends.
    pipe.reset();
    reportIfNotStarted(waitFor(producerSpawn), producer[0]);
    reportIfNotStarted(waitFor(consumerSpawn), consumer[0]);
}
