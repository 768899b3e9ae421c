#include "Interruption.h"

#include "LimitedRun.h"
#include "Sandbox.h"

#include <pthread.h>
#include <utility>

Interruption::Interruption(const ScratchRoot& root, std::vector<Identity> identities)
    : scratch(root), users(std::move(identities)) {
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, &previous);
    waiter = std::thread([this] { waitForSignal(); });
}

Interruption::~Interruption() {
    finished = true;
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void Interruption::waitForSignal() {
    int signal = 0;
    while (sigwait(&signals, &signal) != 0) {
    }
    if (finished) return;
    endEverySandbox();
    for (const auto& user : users) endProcessesOf(user);
    scratch.remove();
    // Pending while blocked here; delivered, with its default action, once
    // unblocked.
    std::signal(signal, SIG_DFL);
    raise(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
}
