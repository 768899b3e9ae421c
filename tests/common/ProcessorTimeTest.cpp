/*
 * Checks processorTimeOf against a child that spends a known amount of processor time and then
 * sleeps, and checks that both it and processorWaitOf give nothing for pid 0 or a reaped child.
 * The child reports over a pipe when it has spent its share, and the parent measures only after
 * that.
 */
#include "Child.h"
#include "FileDescriptor.h"
#include "Fork.h"
#include "ProcessorTime.h"
#include "Readable.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A child that tells, by closing its end of the pipe, that it has spent
// about `spin` of processor time, and then sleeps.
Started childThatSpends(std::chrono::milliseconds spin, Pipe& told) {
    return forkChild([&] {
        // Measured on the child's own processor clock, so a busy machine lengthens the loop but
        // not the time spent.
        auto until = *processorTimeOf(getpid()) + spin;
        while (*processorTimeOf(getpid()) < until) {
        }
        told.writeEnd.reset();
        for (;;) pause();
    });
}

TEST(ProcessorTime, CountsWhatAProcessSpentAndNotTheTimeItSlept) {
    Pipe told = makePipe();
    Started started = childThatSpends(200ms, told);
    ASSERT_EQ(started.error, 0);
    told.writeEnd.reset();
    ASSERT_TRUE(readableWithin(told.readEnd.get(), 30'000ms));
    std::optional<std::chrono::nanoseconds> spent = processorTimeOf(started.child.pid());
    ASSERT_TRUE(spent);
    EXPECT_GE(*spent, 200ms);
    // Asleep, it spends nothing more.
    std::this_thread::sleep_for(300ms);
    std::optional<std::chrono::nanoseconds> later = processorTimeOf(started.child.pid());
    ASSERT_TRUE(later);
    // The child closes the pipe before it reaches pause, so a little more may still be counted.
    EXPECT_LT(*later - *spent, 50ms);
}

TEST(ProcessorTime, NoneForAProcessThatHasGoneOrForNoProcess) {
    Started started = forkChild([] { _exit(0); });
    ASSERT_EQ(started.error, 0);
    pid_t pid = started.child.pid();
    started.child.wait();
    EXPECT_FALSE(processorTimeOf(pid));
    EXPECT_FALSE(processorTimeOf(0));
    EXPECT_FALSE(processorWaitOf(pid));
    EXPECT_FALSE(processorWaitOf(0));
}

}  // namespace
