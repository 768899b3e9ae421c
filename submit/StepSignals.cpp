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
    sigset_t backToDefault;
    sigemptyset(&backToDefault);
    if (!wasIgnored(previousInterrupt)) sigaddset(&backToDefault, SIGINT);
    if (!wasIgnored(previousQuit)) sigaddset(&backToDefault, SIGQUIT);

    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &backToDefault);
    posix_spawnattr_setsigmask(&attributes, &previousMask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

void StepSignals::startChildrenInOwnGroup() {
    short flags = 0;
    posix_spawnattr_getflags(&attributes, &flags);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, static_cast<short>(flags | POSIX_SPAWN_SETPGROUP));
}

StepSignals::~StepSignals() {
    posix_spawnattr_destroy(&attributes);
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGQUIT, &previousQuit, nullptr);
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}
