// What an interrupted grader does before it ends: while an Interruption
// lives, SIGINT or SIGTERM asks the run to stop (no more work is handed out),
// kills every sandboxed program, waits for the work to stop at one of its
// steps, removes what the run made (the scratch folders, the unfinished
// result files), and then ends the grader by that signal, as it would have
// ended without all this, having written no result.
#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <mutex>
#include <thread>

class Interruption {
  public:
    // Blocks the signals in the calling thread, and so in every thread and
    // program it starts later, and waits for them in a thread of its own.
    // Made before anything that the run makes.
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    // From here on the run's results take their names: a signal that comes
    // now, or later until the grader exits, finds the work done and lets it
    // end, so that no set of results is left half named and a finished run
    // never ends as a stopped one. False when a stop is already under way;
    // the caller then stops.
    bool beginCommit();

  private:
    void waitForSignal();
    bool stopsTheRun();

    sigset_t signals{};
    sigset_t previous{};
    std::atomic<bool> finished{false};
    std::mutex mutex;
    bool committing = false;
    bool stopping = false;
    std::thread waiter;
};
