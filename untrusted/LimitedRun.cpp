#include "LimitedRun.h"

#include "FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::size_t outputBound = 64 * 1024;

void appendBounded(std::string& sink, const char* data, std::size_t count) {
    if (sink.size() < outputBound) sink.append(data, std::min(count, outputBound - sink.size()));
}

// Reads both streams until the program has ended and the streams are closed,
// or until the deadline; true when the deadline came while the program ran.
bool collect(int process, int out, int err, std::chrono::steady_clock::time_point deadline,
             RunResult& result) {
    int streams[2] = {out, err};
    std::string* sinks[2] = {&result.out, &result.err};
    bool ended = false;
    char buffer[8192];
    while (!ended || streams[0] >= 0 || streams[1] >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return !ended;
        pollfd fds[3] = {
            {streams[0], POLLIN, 0}, {streams[1], POLLIN, 0}, {ended ? -1 : process, POLLIN, 0}};
        if (poll(fds, 3, static_cast<int>(left.count()) + 1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("poll failed");
        }
        // What the program left behind dies with its sandbox, which lets go of
        // the streams.
        if (fds[2].revents != 0) ended = true;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].revents == 0) continue;
            ssize_t count = read(streams[i], buffer, sizeof buffer);
            if (count > 0) {
                appendBounded(*sinks[i], buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                streams[i] = -1;
            }
        }
    }
    return false;
}

void reap(pid_t pid, RunResult& result) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
}

// Sends SIGKILL to every process of the identity's user.
void signalAllOf(const Identity& identity) {
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // As that user, -1 reaches exactly its processes (and not this one).
        if (!becomeIdentity(identity)) _exit(1);
        kill(-1, SIGKILL);
        _exit(0);
    }
    RunResult ignored;
    reap(pid, ignored);
}

// True while a process, a zombie too, has `uid` as its real user.
bool anyProcessOf(uid_t uid) {
    const std::string wanted = "Uid:\t" + std::to_string(uid) + "\t";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream status(entry.path() / "status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("Uid:", 0) != 0) continue;
            if (line.rfind(wanted, 0) == 0) return true;
            break;
        }
    }
    return false;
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

    RunResult result;
    result.timedOut =
        collect(process.endDescriptor(), out.readEnd.get(), err.readEnd.get(), deadline, result);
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
