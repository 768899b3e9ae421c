// The backstop charges the clock's time that a process did not spend waiting
// for a processor, while the judge waits for it: a process that waits for
// something meets it, one that a busy machine keeps from running does not,
// and neither is charged the judge's own work.
#include "Fork.h"
#include "TimeAllowance.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sched.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Which limit the process reaches first, looking as often as the allowance
// asks, and at most after `enough`.
TimeAllowance::Spent firstReached(TimeAllowance& allowance, std::chrono::milliseconds enough) {
    auto until = std::chrono::steady_clock::now() + enough;
    while (std::chrono::steady_clock::now() < until) {
        TimeAllowance::Spent spent = allowance.spent();
        if (spent != TimeAllowance::Spent::Neither) return spent;
        std::this_thread::sleep_until(std::min(allowance.nextLook(), until));
    }
    return TimeAllowance::Spent::Neither;
}

// A child that spins on `processor` alone.
Started spinnerOn(int processor) {
    return forkChild([processor] {
        cpu_set_t only;
        CPU_ZERO(&only);
        CPU_SET(processor, &only);
        if (sched_setaffinity(0, sizeof only, &only) != 0) _exit(2);
        for (;;) {
        }
    });
}

// A child that waits for ever, spending nothing.
Started sleeperChild() {
    return forkChild([] {
        for (;;) pause();
    });
}

int firstAllowedProcessor() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (CPU_ISSET(processor, &allowed)) return processor;
    }
    return 0;
}

TEST(TimeAllowanceTest, AProcessThatWaitsForSomethingMeetsTheBackstop) {
    Started sleeper = sleeperChild();
    ASSERT_EQ(sleeper.error, 0);
    auto start = std::chrono::steady_clock::now();
    TimeAllowance allowance(sleeper.child.pid(), 10s, 300ms);
    EXPECT_EQ(firstReached(allowance, 20s), TimeAllowance::Spent::WallClock);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
}

// Two spinners share one processor, so that each waits for it about half of
// the time (more on a busy machine): the one charged reaches its processor
// time, 400 ms, long after 600 ms on the clock, and is not stopped by the
// backstop before.
TEST(TimeAllowanceTest, TheTimeAProcessWaitsForAProcessorIsNotCharged) {
    int processor = firstAllowedProcessor();
    Started rival = spinnerOn(processor);
    ASSERT_EQ(rival.error, 0);
    Started charged = spinnerOn(processor);
    ASSERT_EQ(charged.error, 0);
    auto start = std::chrono::steady_clock::now();
    TimeAllowance allowance(charged.child.pid(), 400ms, 600ms);
    EXPECT_EQ(firstReached(allowance, 60s), TimeAllowance::Spent::ProcessorTime);
    // It did share the processor: it took longer than its time on it.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 600ms);
}

// While the judge works between two answers, the process is not charged the
// clock's time; the backstop runs again when the judge waits for it.
TEST(TimeAllowanceTest, TheTimeTheJudgeWorksIsNotCharged) {
    Started sleeper = sleeperChild();
    ASSERT_EQ(sleeper.error, 0);
    TimeAllowance allowance(sleeper.child.pid(), 10s, 300ms);
    allowance.hold();
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(allowance.spent(), TimeAllowance::Spent::Neither);
    allowance.resume();
    auto resumed = std::chrono::steady_clock::now();
    EXPECT_EQ(firstReached(allowance, 20s), TimeAllowance::Spent::WallClock);
    EXPECT_GE(std::chrono::steady_clock::now() - resumed, 300ms);
}

// A judge that a busy machine keeps from looking (here a rival on its one
// processor) is not charged to the process: the backstop of 300 ms comes
// only once the clock's time less the judge's wait for the processor has
// reached it, about twice as late.
TEST(TimeAllowanceTest, TheTimeTheJudgeWaitsForAProcessorIsNotCharged) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    int processor = firstAllowedProcessor();
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(processor, &only);
    ASSERT_EQ(sched_setaffinity(0, sizeof only, &only), 0);
    Started rival = spinnerOn(processor);
    Started sleeper = sleeperChild();
    auto start = std::chrono::steady_clock::now();
    TimeAllowance allowance(sleeper.child.pid(), 10s, 300ms);
    TimeAllowance::Spent spent = TimeAllowance::Spent::Neither;
    while (spent == TimeAllowance::Spent::Neither &&
           std::chrono::steady_clock::now() - start < 20s) {
        spent = allowance.spent();
    }
    auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    ASSERT_EQ(rival.error, 0);
    ASSERT_EQ(sleeper.error, 0);
    EXPECT_EQ(spent, TimeAllowance::Spent::WallClock);
    EXPECT_GE(took, 450ms);
}

}  // namespace
