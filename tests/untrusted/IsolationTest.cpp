/*
 * Runs small functions in a child process through runIsolated and checks the ChildEnd that comes
 * back: the bytes sent, the exit status or signal, and whether a limit stopped the child. What was
 * sent before a crash or a stop still arrives. The limit counts processor time, with a longer one
 * on the clock behind it, and describeEnd is given the same limit to word the outcome.
 */
#include "Isolation.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

TEST(RunIsolated, CollectsWhatTheChildSends) {
    ChildEnd end = runIsolated(
        [](const ReportPipe& pipe) {
            pipe.send("first ");
            pipe.send("second");
        },
        milliseconds(5000));
    EXPECT_EQ(end.sent, "first second");
    EXPECT_FALSE(end.timedOut);
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(end.signal, 0);
}

TEST(RunIsolated, ReportsACrashByItsSignal) {
    ChildEnd end = runIsolated(
        [](const ReportPipe& pipe) {
            pipe.send("before");
            std::abort();
        },
        milliseconds(5000));
    EXPECT_EQ(end.sent, "before");
    EXPECT_EQ(end.signal, SIGABRT);
    EXPECT_EQ(describeEnd(end, milliseconds(5000)), "was killed by signal 6 (Aborted)");
}

TEST(RunIsolated, ReportsTheExitStatusOfAChildThatEndsTheProgram) {
    ChildEnd end = runIsolated([](const ReportPipe&) { std::exit(3); }, milliseconds(5000));
    EXPECT_EQ(end.exitCode, 3);
    EXPECT_EQ(describeEnd(end, milliseconds(5000)), "ended the program with exit status 3");
}

TEST(RunIsolated, StopsAChildThatComputesPastItsProcessorTime) {
    ChildEnd end = runIsolated(
        [](const ReportPipe& pipe) {
            pipe.send("started");
            // Being volatile, the counter makes each turn a side effect, so the compiler may not
            // assume that the loop ends and remove it.
            volatile unsigned long spins = 0;
            for (;;) spins = spins + 1;
        },
        milliseconds(200));
    EXPECT_TRUE(end.timedOut);
    EXPECT_FALSE(end.waited);
    EXPECT_EQ(end.sent, "started");
    EXPECT_EQ(describeEnd(end, milliseconds(200)), "ran past the time limit of 0.2 s of CPU time");
}

TEST(RunIsolated, StopsAChildThatWaitsByTheClock) {
    auto start = std::chrono::steady_clock::now();
    ChildEnd end = runIsolated(
        [](const ReportPipe& pipe) {
            pipe.send("started");
            // Pausing spends no processor time, so only the clock can stop this child, here after
            // ten times the 200 ms.
            for (;;) pause();
        },
        milliseconds(200));
    EXPECT_TRUE(end.timedOut);
    EXPECT_TRUE(end.waited);
    EXPECT_EQ(end.sent, "started");
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(2000));
    EXPECT_EQ(describeEnd(end, milliseconds(200)),
              "was stopped after 2 s on the clock, before it had used its 0.2 s of CPU time (it "
              "waits for something)");
}

// Each message starts the limit afresh: a child that spends most of it
// between messages, many times over, is not stopped.
TEST(RunIsolated, EachMessageStartsTheLimitAfresh) {
    ChildEnd end = runIsolated(
        [](const ReportPipe& pipe) {
            // Six steps of 100 ms add up to three times the limit, while no single step reaches
            // it.
            for (int step = 0; step < 6; ++step) {
                timespec start{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
                timespec now = start;
                // The seconds must be counted in, since tv_nsec starts again at each full second:
                // from 1.95 s to 2.05 s is 1000000000 - 900000000, or 100000000 ns.
                while ((now.tv_sec - start.tv_sec) * 1000000000L + (now.tv_nsec - start.tv_nsec) <
                       100000000L) {
                    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
                }
                pipe.send("x");
            }
        },
        milliseconds(200));
    EXPECT_FALSE(end.timedOut);
    EXPECT_EQ(end.sent, "xxxxxx");
    EXPECT_EQ(end.exitCode, 0);
}

TEST(RunIsolated, AnExceptionNeverLeavesTheChild) {
    // The exception has to end in abort inside the child, before it can unwind into the child's
    // copy of the test program.
    ChildEnd end = runIsolated([](const ReportPipe&) { throw 1; }, milliseconds(5000));
    EXPECT_EQ(end.signal, SIGABRT);
}

}  // namespace
