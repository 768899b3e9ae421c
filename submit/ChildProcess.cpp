#include "ChildProcess.h"

#include "StepSignals.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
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
    const posix_spawn_file_actions_t* get() const { return &actions; }

  private:
    posix_spawn_file_actions_t actions{};
};

std::optional<pid_t> start(ArgumentVector argv, const posix_spawn_file_actions_t* actions,
                           const StepSignals& signals) {
    std::vector<char*> pointers;
    for (auto& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    pid_t pid = 0;
    int error = posix_spawnp(&pid, pointers[0], actions, signals.childAttributes(), pointers.data(),
                             environ);
    if (error != 0) {
        std::cerr << "submit: cannot run " << argv[0] << ": " << std::strerror(error) << '\n';
        return std::nullopt;
    }
    return pid;
}

void waitFor(std::optional<pid_t> pid) {
    if (!pid) return;
    int status = 0;
    while (waitpid(*pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

void runAndWait(const ArgumentVector& argv) {
    StepSignals signals;
    waitFor(start(argv, nullptr, signals));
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

    std::optional<pid_t> producerPid = start(producer, producerActions.get(), signals);
    std::optional<pid_t> consumerPid = start(consumer, consumerActions.get(), signals);
    pipe.closeBoth();
    waitFor(producerPid);
    waitFor(consumerPid);
}
