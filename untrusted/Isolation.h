// Runs a piece of work in a forked child process under a time limit, so that
// a crash or an endless loop in the examinee's code ends only that child. The
// limit is of the child's own processor time, with a wall-clock backstop
// several times as long, as in the runner and the grader.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

// The child's end of the pipe back to the parent.
class ReportPipe {
  public:
    explicit ReportPipe(int descriptor) : fd(descriptor) {}
    // Writes all of `bytes`; gives up silently if the parent has gone.
    void send(const std::string& bytes) const;

  private:
    int fd;
};

struct ChildEnd {
    // Everything the child sent before it ended.
    std::string sent;
    // The start of what the child wrote on its error stream, up to
    // errorOutputLimit bytes: where a sanitizer's report ends up.
    std::string errorOutput;
    // The child sent nothing more before it had spent the limit's processor
    // time, or before the clock's backstop (`waited`), and was killed.
    bool timedOut = false;
    bool waited = false;
    // The exit status, when the child exited by itself; otherwise -1.
    int exitCode = -1;
    // The signal that ended the child, when it was not our time-limit kill.
    int signal = 0;
};

constexpr std::size_t errorOutputLimit = 64 * 1024;

// Forks; the child runs `work` with its standard output on /dev/null and
// then exits. The parent collects what the child sends and the start of its
// error stream, and kills it once it spends `limit` of processor time, or
// the clock's backstop several times as long, without sending anything: each
// message starts both afresh. Throws std::system_error when the child cannot be started.
ChildEnd runIsolated(const std::function<void(const ReportPipe&)>& work,
                     std::chrono::milliseconds limit);

// How the child ended, for a person: "was killed by signal 6 (Aborted)".
std::string describeEnd(const ChildEnd& end, std::chrono::milliseconds limit);
