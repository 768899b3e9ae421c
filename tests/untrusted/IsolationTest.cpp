#include "Isolation.h"

#include <chrono>
#include <cstdlib>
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

TEST(RunIsolated, StopsAChildThatStaysSilent) {
    ChildEnd end = runIsolated(
        [](const ReportPipe& pipe) {
            pipe.send("started");
            for (;;) pause();
        },
        milliseconds(200));
    EXPECT_TRUE(end.timedOut);
    EXPECT_EQ(end.sent, "started");
    EXPECT_EQ(describeEnd(end, milliseconds(200)), "ran past the time limit of 0.2 s");
}

TEST(RunIsolated, AnExceptionNeverLeavesTheChild) {
    ChildEnd end = runIsolated([](const ReportPipe&) { throw 1; }, milliseconds(5000));
    EXPECT_EQ(end.signal, SIGABRT);
}

}  // namespace
