// Runs a piece of work in a forked child process under a time limit, so that
// a crash or an endless loop in the examinee's code ends only that child.
#pragma once

#include <chrono>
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
    // The child sent nothing for longer than the limit and was killed.
    bool timedOut = false;
    // The exit status, when the child exited by itself; otherwise -1.
    int exitCode = -1;
    // The signal that ended the child, when it was not our time-limit kill.
    int signal = 0;
};

// Forks; the child runs `work` with its standard output and error stream on
// /dev/null and then exits. The parent collects what the child sends and
// kills it once it stays silent for `silence`. Throws std::system_error when
// the child cannot be started.
ChildEnd runIsolated(const std::function<void(const ReportPipe&)>& work,
                     std::chrono::milliseconds silence);

// How the child ended, for a person: "was killed by signal 6 (Aborted)".
std::string describeEnd(const ChildEnd& end, std::chrono::milliseconds silence);
