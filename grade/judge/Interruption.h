// What an interrupted grader does before it ends: while an Interruption
// lives, SIGINT or SIGTERM kills every sandboxed program, ends the processes
// of the grading users, removes the scratch folders, and then ends the grader
// by that signal, as it would have ended without all this.
#pragma once

#include "ChildLimits.h"
#include "ScratchRoot.h"

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

class Interruption {
  public:
    // Blocks the signals in the calling thread, and so in every thread and
    // program it starts later, and waits for them in a thread of its own.
    Interruption(const ScratchRoot& root, std::vector<Identity> identities);
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

  private:
    void waitForSignal();

    const ScratchRoot& scratch;
    std::vector<Identity> users;
    sigset_t signals{};
    sigset_t previous{};
    std::atomic<bool> finished{false};
    std::thread waiter;
};
