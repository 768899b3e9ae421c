// Keeps every core of the machine busy while a test runs: processes that spin
// on the processor, each in a session of its own, so that the scheduler,
// which shares the processor between sessions, gives each its own share.
#pragma once

#include "Child.h"

#include <vector>

class BusyMachine {
  public:
    // Starts `perCore` spinning processes for each core this process may
    // run on, and returns once every one of them is in its own session.
    explicit BusyMachine(int perCore);
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

    int processes() const { return static_cast<int>(spinners.size()); }

  private:
    // Each is killed and waited for when it goes.
    std::vector<Child> spinners;
};

// The number of cores this process may run on.
int usableCores();
