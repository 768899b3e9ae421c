// How a child process ended, as waiting for it reported: the wait status,
// or why it could not be waited for.
#pragma once

#include <sys/wait.h>

struct ChildStatus {
    // 0, or the error number of a wait that failed for good: ECHILD when the
    // child was reaped without a wait, as when SIGCHLD is ignored.
    int error = 0;
    // What waitpid reported; 0 when the wait failed.
    int status = 0;

    // The exit status, or -1 when a signal ended the child.
    int exitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
    // The signal that ended the child, or 0 when it exited.
    int signalNumber() const { return WIFSIGNALED(status) ? WTERMSIG(status) : 0; }
};
