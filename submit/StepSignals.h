// The packager's signal state while one step runs, kept the way `system`
// keeps it: interrupt and quit ignored, SIGCHLD blocked, all of it given back
// when the step is over. Children start with what the packager had before.
#pragma once

#include <signal.h>
#include <spawn.h>

class StepSignals {
  public:
    StepSignals();
    ~StepSignals();
    StepSignals(const StepSignals&) = delete;
    StepSignals& operator=(const StepSignals&) = delete;

    // Spawn attributes that hand a child the dispositions and the signal
    // mask that the packager had before the step began.
    const posix_spawnattr_t* childAttributes() const { return &attributes; }

    // The children started after this call begin a process group of their
    // own, which can be ended as a whole.
    void startChildrenInOwnGroup();

  private:
    struct sigaction previousInterrupt {};
    struct sigaction previousQuit {};
    sigset_t previousMask{};
    posix_spawnattr_t attributes{};
};
