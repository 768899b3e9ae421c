#include "StepSignals.h"

namespace {

bool wasIgnored(const struct sigaction& action) { return action.sa_handler == SIG_IGN; }

}  // namespace

StepSignals::StepSignals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &previousInterrupt);
    sigaction(SIGQUIT, &ignore, &previousQuit);

    sigset_t childSignal;
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childSignal, &previousMask);

    // A signal that was ignored before the step stays ignored in the child,
    // as under `system`; every other one gets its default action back.
    sigemptyset(&backToDefault);
    if (!wasIgnored(previousInterrupt)) sigaddset(&backToDefault, SIGINT);
    if (!wasIgnored(previousQuit)) sigaddset(&backToDefault, SIGQUIT);
}

StepSignals::~StepSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGQUIT, &previousQuit, nullptr);
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}
