// Runs each test inside the runner's own process, as before, so that a
// debugger stops in the examinee's queries like in any program, but under a
// limit of processor time, a wall-clock backstop several times as long, and
// a watch for crashes. A test that runs past a limit,
// crashes the program or stops at a sanitizer's report is lost with the
// process it ran in: the program starts itself again (execve), with the run
// so far in its environment, and the new copy goes on with the tests after.
#pragma once

#include "RunState.h"
#include "SanitizerRuntime.h"

#include <chrono>
#include <ctime>
#include <functional>
#include <signal.h>
#include <string>
#include <vector>

struct TimeLimitSetting {
    std::chrono::milliseconds limit;
    // Why the setting was not taken, when it was given but is no number of
    // seconds; empty otherwise.
    std::string problem;
};

// The processor time each test may spend: 10 s, as in the grader, unless the
// environment variable KIT_TEST_TIMEOUT gives another number of seconds.
TimeLimitSetting readTimeLimit();

// The two clocks a test runs against.
struct TestTimers {
    timer_t processor{};
    timer_t wallClock{};
};

class TestWatch {
  public:
    // `argv` is the command line to start again with, `state` the run so
    // far. Owns the signal dispositions it changes while it lives.
    TestWatch(const char* const argv[], RunState state, std::chrono::milliseconds limit);
    ~TestWatch();
    TestWatch(const TestWatch&) = delete;
    TestWatch& operator=(const TestWatch&) = delete;

    // Runs test `test` by calling `body`, and returns its verdict, which is
    // added to the run so far. Does not return when the test is lost.
    int run(int test, const std::function<int()>& body);

    // The run so far: the tests of the copies before this one and of this.
    const RunState& runSoFar() const { return state; }

  private:
    struct SavedAction {
        int signal;
        struct sigaction action;
    };

    const char* const* argv;
    RunState state;
    std::chrono::milliseconds limit;
    // Under a debugger a test may stand still at a breakpoint for as long
    // as the examinee likes: no time limit there.
    bool timed;
    sigset_t startMask{};
    TestTimers timers;
    bool hasProcessorTimer = false;
    bool hasWallClockTimer = false;
    std::vector<char> signalStack;
    stack_t savedStack{};
    bool ownStack = false;
    std::vector<SavedAction> savedActions;
    HeldSanitizerReports reports;
};
