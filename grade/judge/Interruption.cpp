#include "Interruption.h"

#include "Sandbox.h"
#include "StopRequest.h"

#include <iostream>
#include <pthread.h>

namespace {

// How long the work may take to stop once its programs are ended: one step
// of an archive's reading, a file's writing. Past it what the run made is
// removed all the same, and the grader ends.
constexpr std::chrono::seconds stoppingTime{15};

}  // namespace

Interruption::Interruption() {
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
    // Once the results have taken their names the run is done: a signal
    // between here and the grader's exit must not end it as a stopped one.
    std::lock_guard<std::mutex> lock(mutex);
    if (!committing) pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

bool Interruption::beginCommit() {
    std::lock_guard<std::mutex> lock(mutex);
    if (stopping) return false;
    committing = true;
    return true;
}

// Whether a signal now stops the run; once the results are being named it
// does not, and the waiting goes on until the run ends.
bool Interruption::stopsTheRun() {
    std::lock_guard<std::mutex> lock(mutex);
    if (committing) {
        std::cerr << "grade: the results were being written when the signal came; the run ends "
                     "with all of them"
                  << std::endl;
        return false;
    }
    stopping = true;
    endEverySandbox();
    requestStop();
    return true;
}

void Interruption::waitForSignal() {
    int signal = 0;
    do {
        while (sigwait(&signals, &signal) != 0) {
        }
        if (finished) return;
    } while (!stopsTheRun());
    if (!waitForTheWorkToStop(stoppingTime)) {
        std::cerr << "grade: the work did not stop within " << stoppingTime.count()
                  << " s of the signal; what the run made is removed all the same" << std::endl;
    }
    cleanUpAfterStop();
    // Pending while blocked here; delivered, with its default action, once
    // unblocked.
    std::signal(signal, SIG_DFL);
    raise(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
}
