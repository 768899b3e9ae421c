#include "ProcessorTime.h"

#include <ctime>

std::optional<std::chrono::nanoseconds> processorTimeOf(pid_t pid) {
    // 0 would name this process itself.
    if (pid <= 0) return std::nullopt;
    clockid_t clock{};
    if (clock_getcpuclockid(pid, &clock) != 0) return std::nullopt;
    timespec spent{};
    if (clock_gettime(clock, &spent) != 0) return std::nullopt;
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}
