/*
 * Coordinates a stop between the thread that takes the request and the one that works. requestStop
 * sets the flag and runs the AtOnce actions; the worker sees the flag in stopHereIfRequested,
 * reports itself stopped and stays there. That report wakes waitForTheWorkToStop, after which
 * cleanUpAfterStop can run the other actions.
 */
#include "StopRequest.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Registered {
    unsigned long id;
    OnStop::When when;
    std::function<void()> action;
};

struct StopState {
    std::atomic<bool> requested{false};
    std::mutex mutex;
    std::condition_variable stopped;
    bool workStopped = false;
    // Held while an action runs, so that none is removed meanwhile.
    std::recursive_mutex actionsMutex;
    std::vector<Registered> actions;
    unsigned long nextId = 0;
};

StopState& state() {
    // Never deleted, so threads and OnStop destructors still running during exit can go on using
    // it.
    static StopState* shared = new StopState;
    return *shared;
}

// An action must not add or remove registrations: the recursive mutex would let its own thread
// through, and the loop holds iterators into the list.
void run(OnStop::When when) {
    StopState& stop = state();
    std::lock_guard<std::recursive_mutex> lock(stop.actionsMutex);
    for (auto action = stop.actions.rbegin(); action != stop.actions.rend(); ++action) {
        if (action->when == when) action->action();
    }
}

}  // namespace

bool stopRequested() { return state().requested.load(); }

void requestStop() {
    // Set before the actions run, so a worker released by one of them finds the request at its
    // next step.
    state().requested = true;
    run(OnStop::When::AtOnce);
}

void stopHereIfRequested() {
    StopState& stop = state();
    if (!stop.requested) return;
    {
        // Changing the flag under the mutex keeps the waiter from missing the notification between
        // its test and its sleep.
        std::lock_guard<std::mutex> lock(stop.mutex);
        stop.workStopped = true;
    }
    stop.stopped.notify_all();
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

bool waitForTheWorkToStop(std::chrono::milliseconds within) {
    StopState& stop = state();
    std::unique_lock<std::mutex> lock(stop.mutex);
    return stop.stopped.wait_for(lock, within, [&] { return stop.workStopped; });
}

void cleanUpAfterStop() { run(OnStop::When::AfterTheWork); }

OnStop::OnStop(When when, std::function<void()> action) {
    StopState& stop = state();
    std::lock_guard<std::recursive_mutex> lock(stop.actionsMutex);
    id = stop.nextId++;
    stop.actions.push_back({id, when, std::move(action)});
}

OnStop::~OnStop() {
    StopState& stop = state();
    std::lock_guard<std::recursive_mutex> lock(stop.actionsMutex);
    auto& actions = stop.actions;
    actions.erase(
        std::remove_if(actions.begin(), actions.end(),
                       [this](const Registered& registered) { return registered.id == id; }),
        actions.end());
}
