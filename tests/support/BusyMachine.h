// Keeps every core of the machine busy while a test runs: processes that spin
// on the processor, each in a session of its own, so that the scheduler,
// which shares the processor between sessions, gives each its own share.
#pragma once

#include <sys/types.h>
#include <vector>

class BusyMachine {
  public:
    // Starts `perCore` spinning processes for each core this process may
    // run on, and returns once every one of them is in its own session.
    explicit BusyMachine(int perCore);
    // Kills them all and waits for them.
    ~BusyMachine();
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;

    int processes() const { return static_cast<int>(spinners.size()); }

  private:
    void stop();

    std::vector<pid_t> spinners;
};

// The number of cores this process may run on.
int usableCores();
