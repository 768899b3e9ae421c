#include "RunProgram.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

class Pipe {
  public:
    Pipe() {
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int readEnd() const { return ends[0]; }
    int writeEnd() const { return ends[1]; }
    void closeRead() { closeEnd(0); }
    void closeWrite() { closeEnd(1); }

  private:
    void closeEnd(int which) {
        if (ends[which] >= 0) close(ends[which]);
        ends[which] = -1;
    }
    int ends[2] = {-1, -1};
};

class SpawnActions {
  public:
    SpawnActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions; }

  private:
    posix_spawn_file_actions_t actions;
};

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) entries.emplace_back(*entry);
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// Feeds the input and drains both output pipes together, so that a child
// writing much to one stream never blocks while we wait on the other.
void exchange(Pipe& input, Pipe& out, Pipe& err, const std::string& text, ProgramResult& result) {
    std::size_t written = 0;
    if (text.empty()) input.closeWrite();
    char buffer[4096];
    while (out.readEnd() >= 0 || err.readEnd() >= 0) {
        pollfd fds[3] = {
            {out.readEnd(), POLLIN, 0}, {err.readEnd(), POLLIN, 0}, {input.writeEnd(), POLLOUT, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll failed");
        }
        if (fds[2].revents != 0) {
            ssize_t count = write(input.writeEnd(), text.data() + written, text.size() - written);
            if (count > 0) written += static_cast<std::size_t>(count);
            if (count < 0 || written == text.size()) input.closeWrite();
        }
        Pipe* sources[2] = {&out, &err};
        std::string* sinks[2] = {&result.out, &result.err};
        for (int i = 0; i < 2; ++i) {
            if (fds[i].revents == 0) continue;
            ssize_t count = read(sources[i]->readEnd(), buffer, sizeof buffer);
            if (count > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                sources[i]->closeRead();
            }
        }
    }
    input.closeWrite();
}

ProgramResult spawnAndWait(const std::string& program, std::vector<std::string> arguments,
                           const ProgramOptions& options) {
    Pipe input, out, err;
    SpawnActions actions;
    posix_spawn_file_actions_adddup2(actions.get(), input.readEnd(), 0);
    posix_spawn_file_actions_adddup2(actions.get(), out.writeEnd(), 1);
    posix_spawn_file_actions_adddup2(actions.get(), err.writeEnd(), 2);
    if (!options.workingDirectory.empty()) {
        posix_spawn_file_actions_addchdir_np(actions.get(), options.workingDirectory.c_str());
    }
    std::vector<std::string> environment = environmentWith(options.environment);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);

    pid_t pid = 0;
    int status =
        posix_spawnp(&pid, program.c_str(), actions.get(), nullptr, argv.data(), envp.data());
    if (status != 0) {
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(status));
    }
    input.closeRead();
    out.closeWrite();
    err.closeWrite();

    ProgramResult result;
    exchange(input, out, err, options.input, result);
    int waitStatus = 0;
    while (waitpid(pid, &waitStatus, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    }
    if (WIFEXITED(waitStatus)) result.exitCode = WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) result.signal = WTERMSIG(waitStatus);
    return result;
}

}  // namespace

ProgramResult runProgram(const std::vector<std::string>& argv, const ProgramOptions& options) {
    if (argv.empty()) throw std::invalid_argument("runProgram needs a program");
    // A child that exits early must not kill the test by SIGPIPE on our writes.
    signal(SIGPIPE, SIG_IGN);
    return spawnAndWait(argv[0], argv, options);
}
