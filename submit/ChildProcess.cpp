#include "ChildProcess.h"

#include "StepSignals.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

class Pipe {
  public:
    Pipe() { pipe2(ends, O_CLOEXEC); }
    ~Pipe() { closeBoth(); }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool isOpen() const { return ends[0] >= 0; }
    int readEnd() const { return ends[0]; }
    int writeEnd() const { return ends[1]; }
    // The parent closes its copies once the children hold theirs, so that the
    // consumer sees the end of its input when the producer ends.
    void closeBoth() {
        closeEnd(0);
        closeEnd(1);
    }
    void closeWriteEnd() { closeEnd(1); }

  private:
    void closeEnd(int which) {
        if (ends[which] >= 0) close(ends[which]);
        ends[which] = -1;
    }
    int ends[2] = {-1, -1};
};

class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    void moveInto(int descriptor, int standardStream) {
        posix_spawn_file_actions_adddup2(&actions, descriptor, standardStream);
    }
    void openNull(int standardStream, int flags) {
        posix_spawn_file_actions_addopen(&actions, standardStream, "/dev/null", flags, 0);
    }
    const posix_spawn_file_actions_t* get() const { return &actions; }

  private:
    posix_spawn_file_actions_t actions{};
};

// A started child, or the end of one that could not be started.
struct Spawn {
    pid_t pid = -1;
    ProgramEnd end;
};

Spawn start(ArgumentVector argv, const posix_spawn_file_actions_t* actions,
            const StepSignals& signals) {
    std::vector<char*> pointers;
    for (auto& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t pid = 0;
    int error = posix_spawnp(&pid, pointers[0], actions, signals.childAttributes(), pointers.data(),
                             environ);
    if (error != 0) return {-1, {ProgramEnd::Kind::NotStarted, error, 0}};
    return {pid, {}};
}

ProgramEnd waitFor(const Spawn& spawn) {
    if (spawn.pid < 0) return spawn.end;
    int status = 0;
    while (waitpid(spawn.pid, &status, 0) < 0) {
        // Fails for good when, say, the packager was started with SIGCHLD
        // ignored and the child was reaped without it.
        if (errno != EINTR) return {ProgramEnd::Kind::NotWaitedFor, errno, 0};
    }
    return {ProgramEnd::Kind::Ended, 0, status};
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
    return waitFor(start(argv, nullptr, signals));
}

void runAndWait(const ArgumentVector& argv) { reportIfNotStarted(runToEnd(argv), argv[0]); }

ProgramEnd runSilentlyWithin(const ArgumentVector& argv, std::chrono::milliseconds limit) {
    StepSignals signals;
    signals.startChildrenInOwnGroup();
    FileActions actions;
    actions.openNull(STDIN_FILENO, O_RDONLY);
    actions.openNull(STDOUT_FILENO, O_WRONLY);
    actions.openNull(STDERR_FILENO, O_WRONLY);
    Spawn spawn = start(argv, actions.get(), signals);
    if (spawn.pid < 0) return spawn.end;
    auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (true) {
        pid_t ended = waitpid(spawn.pid, &status, WNOHANG);
        if (ended == spawn.pid) return {ProgramEnd::Kind::Ended, 0, status};
        if (ended < 0 && errno != EINTR) return {ProgramEnd::Kind::NotWaitedFor, errno, 0};
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The program's own children, a compiler's, go with it.
    kill(-spawn.pid, SIGKILL);
    return waitFor(spawn);
}

CapturedRun runCapturing(const ArgumentVector& argv, int input, std::size_t limit) {
    StepSignals signals;
    Pipe pipe;
    if (!pipe.isOpen()) return {{ProgramEnd::Kind::NotStarted, errno, 0}, ""};
    FileActions actions;
    actions.moveInto(input, STDIN_FILENO);
    actions.moveInto(pipe.writeEnd(), STDOUT_FILENO);
    Spawn spawn = start(argv, actions.get(), signals);
    pipe.closeWriteEnd();
    CapturedRun run;
    char buffer[4096];
    ssize_t count = 0;
    // Read to the end, so that a talkative program never blocks on a full pipe.
    while ((count = read(pipe.readEnd(), buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        std::size_t kept = std::min(static_cast<std::size_t>(count), limit - run.out.size());
        run.out.append(buffer, kept);
    }
    run.end = waitFor(spawn);
    return run;
}

void runPipelineAndWait(const ArgumentVector& producer, const ArgumentVector& consumer) {
    StepSignals signals;
    Pipe pipe;
    if (!pipe.isOpen()) {
        int error = errno;
        std::cerr << "submit: cannot make a pipe: " << std::strerror(error) << '\n';
        return;
    }
    FileActions producerActions;
    producerActions.moveInto(pipe.writeEnd(), STDOUT_FILENO);
    FileActions consumerActions;
    consumerActions.moveInto(pipe.readEnd(), STDIN_FILENO);

    Spawn producerSpawn = start(producer, producerActions.get(), signals);
    Spawn consumerSpawn = start(consumer, consumerActions.get(), signals);
    pipe.closeBoth();
    reportIfNotStarted(waitFor(producerSpawn), producer[0]);
    reportIfNotStarted(waitFor(consumerSpawn), consumer[0]);
}
