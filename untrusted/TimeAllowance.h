// The time that a process running the examinee's code may take, the same in
// the grader's hosts and in explain's children: a limit on its own processor
// time, as the kernel counts it, and a wall-clock backstop several times as
// long against a process that waits instead of computing. Neither the time
// the machine gives to other programs nor the judge's own work is charged:
// the backstop's clock stands still while the process is ready to run but
// waits for a processor, while the judge works between two answers, and
// while the judge itself waits for a processor to take an answer.
#pragma once

#include "Deadline.h"

#include <chrono>
#include <optional>
#include <sys/types.h>
#include <thread>

class TimeAllowance {
  public:
    enum class Spent { Neither, ProcessorTime, WallClock };

    // Starts charging `pid` now: what it spent before is not counted.
    TimeAllowance(pid_t pid, std::chrono::milliseconds processorTime,
                  std::chrono::milliseconds wallClock);

    // Starts both clocks afresh, as after an answer that ends one compare.
    void restart();

    // Stops the backstop's clock while the judge works between two of the
    // process's answers, and starts it again when the judge waits for the
    // next: a judge that a busy machine slows is not charged to the process.
    void hold();
    void resume();

    // Which limit the process has reached, if any. A process that has gone
    // has spent nothing more.
    Spent spent();

    // When to look again at the latest, from the count that spent() read
    // last: no limit can be reached before it, since a process of one thread
    // spends its processor time no faster than the clock runs.
    SteadyTime nextLook() const;

    std::chrono::milliseconds processorLimit() const { return processor; }
    std::chrono::milliseconds wallClockLimit() const { return wall; }

  private:
    std::chrono::nanoseconds processorSpent();
    // The clock's time the process has waited for a processor since the start.
    std::chrono::nanoseconds processorWaited();
    // Excuses the time the calling thread, the judge, has waited for a
    // processor since it last looked, while the clock runs.
    void excuseJudgesWait();
    void markJudgesWait();
    SteadyTime backstop() const;

    pid_t process;
    std::chrono::milliseconds processor;
    std::chrono::milliseconds wall;
    std::chrono::nanoseconds processorAtStart{0};
    SteadyTime wallDeadline;
    // The clock's time not charged: held, or the judge's wait.
    std::chrono::nanoseconds excused{0};
    std::optional<SteadyTime> heldSince;
    // The judge's own count of waiting when it last looked, and its thread.
    std::optional<std::chrono::nanoseconds> judgesWait;
    std::thread::id judge;
    // The last counts read, so that one that cannot be read any more stays.
    std::chrono::nanoseconds lastSpent{0};
    std::chrono::nanoseconds waitAtStart{0};
    std::chrono::nanoseconds lastWaited{0};
};
