/*
 * Tells when a process has used up its processor time or its wall-clock time. restart() takes the
 * baselines; spent() measures against them and refreshes the counts that nextLook() merely reads.
 * The wall deadline moves later by the time held and by the time the process or the judging thread
 * waited for a processor.
 */
#include "TimeAllowance.h"

#include "ProcessorTime.h"

#include <algorithm>

namespace {

std::chrono::steady_clock::duration onTheClock(std::chrono::nanoseconds time) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(time);
}

}  // namespace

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
    excused = std::chrono::nanoseconds(0);
    heldSince.reset();
    markJudgesWait();
}

void TimeAllowance::hold() {
    if (heldSince) return;
    excuseJudgesWait();
    heldSince = std::chrono::steady_clock::now();
}

void TimeAllowance::resume() {
    if (!heldSince) return;
    excused += std::chrono::steady_clock::now() - *heldSince;
    heldSince.reset();
    // The judge's waiting during the hold already lies within the excused span; without a new
    // baseline it would count twice.
    markJudgesWait();
}

void TimeAllowance::markJudgesWait() {
    judgesWait = processorWaitOfThisThread();
    judge = std::this_thread::get_id();
}

void TimeAllowance::excuseJudgesWait() {
    std::optional<std::chrono::nanoseconds> now = processorWaitOfThisThread();
    // Counts of two threads tell nothing of each other.
    if (judgesWait && now && judge == std::this_thread::get_id()) {
        excused += std::max(std::chrono::nanoseconds(0), *now - *judgesWait);
    }
    // Moves the baseline even when nothing was added, so no wait is excused twice and a new thread
    // is measured from here.
    judgesWait = now;
    judge = std::this_thread::get_id();
}

std::chrono::nanoseconds TimeAllowance::processorSpent() {
    if (std::optional<std::chrono::nanoseconds> total = processorTimeOf(process)) {
        lastSpent = *total - processorAtStart;
    }
    // Without a reading, the last known count stands.
    return lastSpent;
}

std::chrono::nanoseconds TimeAllowance::processorWaited() {
    if (std::optional<std::chrono::nanoseconds> total = processorWaitOf(process)) {
        lastWaited = std::max(lastWaited, *total - waitAtStart);
    }
    return lastWaited;
}

SteadyTime TimeAllowance::backstop() const {
    // With a wall of 2 s, 300 ms excused and 200 ms waited, this falls 2.5 s after restart().
    return wallDeadline + onTheClock(excused) + onTheClock(lastWaited);
}

TimeAllowance::Spent TimeAllowance::spent() {
    if (processorSpent() >= processor) return Spent::ProcessorTime;
    processorWaited();
    if (!heldSince) excuseJudgesWait();
    // During a hold the clock stands at the hold's start.
    if (heldSince.value_or(std::chrono::steady_clock::now()) >= backstop()) {
        return Spent::WallClock;
    }
    return Spent::Neither;
}

SteadyTime TimeAllowance::nextLook() const {
    // With 500 ms allowed and 200 ms spent, the next look is at most 300 ms away; overspending
    // gives now.
    auto processorLeft = std::max(std::chrono::nanoseconds(0), processor - lastSpent);
    return std::min(backstop(), std::chrono::steady_clock::now() + onTheClock(processorLeft));
}
