#include "WaitForChild.h"

#include "RetryOnInterrupt.h"

#include <chrono>
#include <poll.h>
#include <thread>

namespace {

// How often waitpid is asked while a child without a pidfd runs.
constexpr std::chrono::milliseconds pidCheck{2};

// With WNOHANG, empty while the child still runs.
std::optional<ChildStatus> reap(pid_t pid, int options) {
    int status = 0;
    pid_t got = retryOnInterrupt([&] { return waitpid(pid, &status, options); });
    if (got == 0) return std::nullopt;
    if (got < 0) return ChildStatus{errno, 0};
    return ChildStatus{0, status};
}

std::optional<ChildStatus> waitWithWaitpid(pid_t pid, std::optional<SteadyTime> deadline) {
    if (!deadline) return reap(pid, 0);
    for (;;) {
        if (std::optional<ChildStatus> status = reap(pid, WNOHANG)) return status;
        if (std::chrono::steady_clock::now() >= *deadline) return std::nullopt;
        std::this_thread::sleep_for(pidCheck);
    }
}

}  // namespace

std::optional<ChildStatus> waitForChild(pid_t pid, int endDescriptor,
                                        std::optional<SteadyTime> deadline) {
    if (endDescriptor < 0) return waitWithWaitpid(pid, deadline);
    pollfd end{endDescriptor, POLLIN, 0};
    int ready = retryOnInterrupt([&] { return poll(&end, 1, pollTimeout(deadline)); });
    if (ready == 0) return std::nullopt;
    // A pidfd that poll refuses still leaves waitpid.
    if (ready < 0) return waitWithWaitpid(pid, deadline);
    return reap(pid, 0);
}
