/*
 * Measures processor time through a process's CPU clock, and waiting time through the schedstat
 * text under /proc. A source that cannot be read gives an empty result rather than zero.
 */
#include "ProcessorTime.h"

#include <ctime>
#include <fstream>
#include <string>

std::optional<std::chrono::nanoseconds> processorTimeOf(pid_t pid) {
    // 0 would name this process itself.
    if (pid <= 0) return std::nullopt;
    clockid_t clock{};
    if (clock_getcpuclockid(pid, &clock) != 0) return std::nullopt;
    timespec spent{};
    if (clock_gettime(clock, &spent) != 0) return std::nullopt;
    // Both parts are added as nanoseconds: 2 s and 500 ns give 2000000500.
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

namespace {

// "<time on a processor> <time waiting for one> <time slices>", in ns.
std::optional<std::chrono::nanoseconds> waitIn(const std::string& schedstat) {
    std::ifstream counts(schedstat);
    unsigned long long running = 0, waiting = 0;
    // The first number is read only to reach the second. A file that did not open fails here too.
    if (!(counts >> running >> waiting)) return std::nullopt;
    return std::chrono::nanoseconds(static_cast<std::chrono::nanoseconds::rep>(waiting));
}

}  // namespace

std::optional<std::chrono::nanoseconds> processorWaitOf(pid_t pid) {
    if (pid <= 0) return std::nullopt;
    return waitIn("/proc/" + std::to_string(pid) + "/schedstat");
}

std::optional<std::chrono::nanoseconds> processorWaitOfThisThread() {
    return waitIn("/proc/thread-self/schedstat");
}
