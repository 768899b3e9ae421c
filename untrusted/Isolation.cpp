#include "Isolation.h"

#include "FileDescriptor.h"
#include "Fork.h"
#include "PipeReader.h"
#include "WriteAll.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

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

// Reads both pipes until the child closes them; false when it stays silent
// on the report pipe for too long. The error stream is drained all along, so
// that a child writing much there never waits for the parent.
bool collect(int reportFd, int errorFd, std::chrono::milliseconds silence, ChildEnd& end) {
    PipeText sent;
    PipeText errorOutput(errorOutputLimit);
    PipeReader pipes({{reportFd, &sent}, {errorFd, &errorOutput}});
    Clock::time_point deadline = Clock::now() + silence;
    bool answered = true;
    while (!pipes.allClosed()) {
        std::size_t before = sent.received();
        if (!pipes.readReady(deadline)) {
            answered = !sent.open;
            break;
        }
        if (sent.received() != before) deadline = Clock::now() + silence;
    }
    end.sent = std::move(sent.kept);
    end.errorOutput = std::move(errorOutput.kept);
    return answered;
}

std::string formatSeconds(std::chrono::milliseconds duration) {
    std::ostringstream text;
    text << static_cast<double>(duration.count()) / 1000.0 << " s";
    return text.str();
}

}  // namespace

void ReportPipe::send(const std::string& bytes) const {
    // A parent that has gone is told nothing.
    static_cast<void>(writeAll(fd, bytes));
}

ChildEnd runIsolated(const std::function<void(const ReportPipe&)>& work,
                     std::chrono::milliseconds silence) {
    Pipe report = makePipe();
    Pipe errors = makePipe();

    // Whatever the parent has buffered would otherwise be written twice.
    std::cout.flush();
    std::fflush(nullptr);
    Started started =
        forkChild([&] { runChild(work, report.writeEnd.get(), errors.writeEnd.get()); });
    if (started.error != 0) throw std::system_error(started.error, std::generic_category(), "fork");

    Child& child = started.child;
    report.writeEnd.reset();
    errors.writeEnd.reset();
    ChildEnd end;
    end.timedOut = !collect(report.readEnd.get(), errors.readEnd.get(), silence, end);
    if (end.timedOut) child.kill();
    ChildStatus status = child.wait();
    if (end.timedOut) return end;
    end.exitCode = status.exitCode();
    end.signal = status.signalNumber();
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
