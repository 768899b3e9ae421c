// What a run of the tests carries into the copy of the runner that starts
// after a test was lost: a test that ran past its time limit, crashed the
// program or stopped at a sanitizer's report leaves a process that cannot be
// trusted to go on, so the tests after it run in a fresh one, which reads
// what came before from its environment.
#pragma once

#include <optional>
#include <string>
#include <vector>

// TimeLimit: the test used up its processor time; WallClockBackstop: it was
// still running, without having used it, when the clock's backstop ran out.
enum class Loss { TimeLimit, WallClockBackstop, Signal, SanitizerReport };

struct LostTest {
    int test = 0;
    Loss loss = Loss::TimeLimit;
    // The signal that ended the program, for Loss::Signal.
    int signal = 0;
};

struct RunState {
    // The tests passed before this copy of the runner started.
    int passed = 0;
    // The first test that failed without being lost, or 0.
    int firstFailed = 0;
    // In the order they were lost; the last one ended the previous copy.
    std::vector<LostTest> lost;
};

// The environment variable that hands the state on.
extern const char* const runStateVariable;

// The longest cause that writeCause writes, without its terminating NUL.
constexpr int longestCause = 3;

// "t" for the time limit, "w" for the wall-clock backstop, "s" for a
// sanitizer's report, the signal's number otherwise, and a NUL. Allocates nothing and calls
// nothing, so that a signal handler may use it.
void writeCause(char* slot, Loss loss, int signal);

// "3 2:11 3:t": the passed count, then test:cause for each lost test; "3 f1
// 2:11" when test 1 failed before.
std::string formatRunState(const RunState& state);

// Empty when the text is not a state that formatRunState writes.
std::optional<RunState> parseRunState(const std::string& text);
