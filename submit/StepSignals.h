// The packager's signal state while one step runs, kept the way `system`
// keeps it: interrupt and quit ignored, SIGCHLD blocked, all of it given back
// when the step is over. Children start with what the packager had before.
#pragma once

#include <signal.h>

class StepSignals {
  public:
    StepSignals();
    ~StepSignals();
    StepSignals(const StepSignals&) = delete;
    StepSignals& operator=(const StepSignals&) = delete;

    // What a child gets back of the packager's state before the step began:
    // the signals that go back to their default action, and the mask.
    const sigset_t& childDefaults() const { return backToDefault; }
    const sigset_t& childMask() const { return previousMask; }

  private:
    struct sigaction previousInterrupt {};
    struct sigaction previousQuit {};
    sigset_t previousMask{};
    sigset_t backToDefault{};
};
