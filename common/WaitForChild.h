// Waits for a child process to end and reaps it, for ever or until a
// deadline: through its pidfd where the kernel has one, through waitpid
// otherwise, and on again after every signal that interrupts the wait.
#pragma once

#include "ChildStatus.h"
#include "Deadline.h"

#include <optional>
#include <sys/types.h>

// Waits for `pid`, a child of this process not yet waited for. Its pidfd,
// `endDescriptor`, is polled for the end; where it is -1, waitpid waits
// (asked every few milliseconds when there is a deadline). Empty when the
// deadline came first: the child is then still there to wait for.
std::optional<ChildStatus> waitForChild(pid_t pid, int endDescriptor,
                                        std::optional<SteadyTime> deadline = std::nullopt);
