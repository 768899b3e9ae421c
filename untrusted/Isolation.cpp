#include "Isolation.h"

#include "FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Owns a forked child until it has been waited for; a child still running
// when its owner goes is killed, never left behind.
class ChildProcess {
  public:
    explicit ChildProcess(pid_t processId) : pid(processId) {}
    ~ChildProcess() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitFor();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void killNow() const { kill(pid, SIGKILL); }
    int waitFor() {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        pid = -1;
        return status;
    }

  private:
    pid_t pid;
};

std::system_error systemError(const char* what) {
    return std::system_error(errno, std::generic_category(), what);
}

[[noreturn]] void runChild(const std::function<void(const ReportPipe&)>& work, int reportFd,
                           int errorFd) {
    int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        close(quiet);
    }
    dup2(errorFd, STDERR_FILENO);
    try {
        work(ReportPipe(reportFd));
    } catch (...) {
        // Never let an exception unwind into the parent's code in this copy.
        std::abort();
    }
    // No exit handlers and no flushing of stream buffers copied from the
    // parent: the child's only output is what it sent.
    _exit(0);
}

// Reads what is ready on `fd` into `into`, keeping at most `limit` bytes of
// it; false once the writer has closed its end.
bool readReady(int fd, std::string& into, std::size_t limit) {
    char buffer[4096];
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) return true;
    if (got <= 0) return false;
    std::size_t kept =
        std::min(static_cast<std::size_t>(got), limit - std::min(limit, into.size()));
    into.append(buffer, kept);
    return true;
}

// Reads both pipes until the child closes them; false when it stays silent
// on the report pipe for too long. The error stream is drained all along, so
// that a child writing much there never waits for the parent.
bool collect(int reportFd, int errorFd, std::chrono::milliseconds silence, ChildEnd& end) {
    Clock::time_point deadline = Clock::now() + silence;
    bool reportOpen = true;
    bool errorOpen = true;
    while (reportOpen || errorOpen) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return !reportOpen;
        pollfd ready[2] = {{reportOpen ? reportFd : -1, POLLIN, 0},
                           {errorOpen ? errorFd : -1, POLLIN, 0}};
        int count = poll(ready, 2, static_cast<int>(left.count()));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw systemError("poll");
        if (ready[0].revents != 0) {
            std::size_t before = end.sent.size();
            reportOpen = readReady(reportFd, end.sent, std::string::npos);
            if (end.sent.size() != before) deadline = Clock::now() + silence;
        }
        if (ready[1].revents != 0) {
            errorOpen = readReady(errorFd, end.errorOutput, errorOutputLimit);
        }
    }
    return true;
}

std::string formatSeconds(std::chrono::milliseconds duration) {
    std::ostringstream text;
    text << static_cast<double>(duration.count()) / 1000.0 << " s";
    return text.str();
}

}  // namespace

void ReportPipe::send(const std::string& bytes) const {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        written += static_cast<std::size_t>(count);
    }
}

ChildEnd runIsolated(const std::function<void(const ReportPipe&)>& work,
                     std::chrono::milliseconds silence) {
    Pipe report = makePipe();
    Pipe errors = makePipe();

    // Whatever the parent has buffered would otherwise be written twice.
    std::cout.flush();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) throw systemError("fork");
    if (pid == 0) runChild(work, report.writeEnd.get(), errors.writeEnd.get());

    ChildProcess child(pid);
    report.writeEnd.reset();
    errors.writeEnd.reset();
    ChildEnd end;
    end.timedOut = !collect(report.readEnd.get(), errors.readEnd.get(), silence, end);
    if (end.timedOut) child.killNow();
    int status = child.waitFor();
    if (end.timedOut) return end;
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

std::string describeEnd(const ChildEnd& end, std::chrono::milliseconds silence) {
    if (end.timedOut) return "ran past the time limit of " + formatSeconds(silence);
    if (end.signal != 0) {
        return "was killed by signal " + std::to_string(end.signal) + " (" + strsignal(end.signal) +
               ")";
    }
    return "ended the program with exit status " + std::to_string(end.exitCode);
}
