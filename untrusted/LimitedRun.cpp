#include "LimitedRun.h"

#include "FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::size_t outputBound = 64 * 1024;

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> childEnvironment() {
    const char* path = std::getenv("PATH");
    return {std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin"), "LC_ALL=C"};
}

// Between fork and exec only async-signal-safe calls: the parent prepared
// everything the child needs.
[[noreturn]] void becomeProgram(const char* program, char* const argv[], char* const envp[],
                                const char* directory, int input, int out, int err,
                                const Limits& limits, const Identity& identity) {
    setpgid(0, 0);
    restoreSignals();
    if (dup2(input, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    if (chdir(directory) != 0) _exit(126);
    if (!applyLimits(limits) || !becomeIdentity(identity)) _exit(126);
    // Descriptors that other threads opened without O_CLOEXEC (a binary being
    // copied, a source being written) must not live on in this program.
    close_range(3, ~0U, 0);
    execWhenNotBusy(program, argv, envp);
    _exit(127);
}

void appendBounded(std::string& sink, const char* data, std::size_t count) {
    if (sink.size() < outputBound) sink.append(data, std::min(count, outputBound - sink.size()));
}

// Reads both streams until the program has ended and the streams are closed,
// or until the deadline; true when the deadline came while the program ran.
bool collect(pid_t pid, int process, int out, int err,
             std::chrono::steady_clock::time_point deadline, RunResult& result) {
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
        if (fds[2].revents != 0) {
            ended = true;
            // What the program left behind in its group may hold the streams open.
            kill(-pid, SIGKILL);
        }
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

RunResult runLimited(const std::string& program, const std::vector<std::string>& argv,
                     const std::string& directory, const Limits& limits, const Identity& identity) {
    std::vector<std::string> arguments = argv;
    std::vector<std::string> environment = childEnvironment();
    std::vector<char*> argumentPointers = pointersTo(arguments);
    std::vector<char*> environmentPointers = pointersTo(environment);
    FileDescriptor input(open("/dev/null", O_RDONLY | O_CLOEXEC));
    if (input.get() < 0) throw std::runtime_error("cannot open /dev/null");
    Pipe out = makePipe();
    Pipe err = makePipe();

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.wallSeconds);
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        becomeProgram(program.c_str(), argumentPointers.data(), environmentPointers.data(),
                      directory.c_str(), input.get(), out.writeEnd.get(), err.writeEnd.get(),
                      limits, identity);
    }
    // Both sides set the group, so that a kill right after fork reaches it.
    setpgid(pid, pid);
    out.writeEnd.reset();
    err.writeEnd.reset();
    // A descriptor that poll reports readable once the child has ended. (Through
    // syscall: this glibc's <sys/pidfd.h> does not declare it for C++.)
    FileDescriptor process(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
    if (process.get() < 0) {
        kill(-pid, SIGKILL);
        RunResult lost;
        reap(pid, lost);
        throw std::runtime_error("pidfd_open failed");
    }

    RunResult result;
    result.timedOut =
        collect(pid, process.get(), out.readEnd.get(), err.readEnd.get(), deadline, result);
    kill(-pid, SIGKILL);
    reap(pid, result);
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
