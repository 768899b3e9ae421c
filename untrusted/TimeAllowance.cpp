#include "TimeAllowance.h"

#include "ProcessorTime.h"

#include <algorithm>

TimeAllowance::TimeAllowance(pid_t pid, std::chrono::milliseconds processorTime,
                             std::chrono::milliseconds wallClock)
    : process(pid), processor(processorTime), wall(wallClock) {
    restart();
}

void TimeAllowance::restart() {
    processorAtStart = processorTimeOf(process).value_or(std::chrono::nanoseconds(0));
    lastSpent = std::chrono::nanoseconds(0);
    waitAtStart = processorWaitOf(process).value_or(std::chrono::nanoseconds(0));
    lastWaited = std::chrono::nanoseconds(0);
    wallDeadline = std::chrono::steady_clock::now() + wall;
}

std::chrono::nanoseconds TimeAllowance::processorSpent() {
    if (std::optional<std::chrono::nanoseconds> total = processorTimeOf(process)) {
        lastSpent = *total - processorAtStart;
    }
    return lastSpent;
}

std::chrono::nanoseconds TimeAllowance::processorWaited() {
    if (std::optional<std::chrono::nanoseconds> total = processorWaitOf(process)) {
        lastWaited = std::max(lastWaited, *total - waitAtStart);
    }
    return lastWaited;
}

TimeAllowance::Spent TimeAllowance::spent() {
    if (processorSpent() >= processor) return Spent::ProcessorTime;
    auto deadline = wallDeadline + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                       processorWaited());
    if (std::chrono::steady_clock::now() >= deadline) return Spent::WallClock;
    return Spent::Neither;
}

SteadyTime TimeAllowance::nextLook() const {
    auto processorLeft = std::max(std::chrono::nanoseconds(0), processor - lastSpent);
    auto asWaited = std::chrono::duration_cast<std::chrono::steady_clock::duration>(lastWaited);
    return std::min(
        wallDeadline + asWaited,
        std::chrono::steady_clock::now() +
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(processorLeft));
}
