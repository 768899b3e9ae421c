// One child process of this one, owned from its start until it has been
// waited for: killed and reaped when its owner goes first, so that none is
// left behind. Where the kernel has pidfds it holds one, readable once the
// child has ended, for poll beside the child's pipes.
#pragma once

#include "ChildStatus.h"
#include "Deadline.h"
#include "FileDescriptor.h"

#include <csignal>
#include <optional>
#include <sys/types.h>

class Child {
  public:
    Child() = default;
    // Takes over `pid`, a child just started and not yet waited for.
    explicit Child(pid_t pid);
    ~Child();
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;

    // Started and not yet waited for.
    bool active() const { return id > 0; }
    // -1 once it has been waited for.
    pid_t pid() const { return id; }
    // Readable once the child has ended; -1 where the kernel has no pidfd.
    int endDescriptor() const { return end.get(); }

    // False when the signal cannot be sent, as to a child waited for.
    bool kill(int signal = SIGKILL) const;
    // Waits for the end and reaps the child; ECHILD for one already waited for.
    ChildStatus wait();
    // The same, until `deadline` at the most: empty while it still runs.
    std::optional<ChildStatus> waitUntil(SteadyTime deadline);

  private:
    void release();

    pid_t id = -1;
    FileDescriptor end;
};

// A child just started, or the error number that kept it from starting.
struct Started {
    Child child;
    int error = 0;
};

// A pidfd for `pid`, readable once that process has ended; -1 where the
// kernel has none or the process has gone.
FileDescriptor openPidfd(pid_t pid);
