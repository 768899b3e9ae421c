#include "BusyMachine.h"

#include "FileDescriptor.h"
#include "Fork.h"
#include "RetryOnInterrupt.h"

#include <csignal>
#include <sched.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Only async-signal-safe calls between fork and the loop: the test may have
// threads. The spinner dies with the test even when the test is killed.
[[noreturn]] void spin(int started) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (setsid() < 0) _exit(1);
    const char ready = 1;
    if (write(started, &ready, 1) != 1) _exit(1);
    close(started);
    volatile unsigned long turns = 0;
    for (;;) turns = turns + 1;
}

}  // namespace

int usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
    return CPU_COUNT(&cores);
}

BusyMachine::BusyMachine(int perCore) {
    Pipe started = makePipe();
    int count = perCore * usableCores();
    for (int i = 0; i < count; ++i) {
        Started spinner = forkChild([&] { spin(started.writeEnd.get()); });
        if (spinner.error == 0) spinners.push_back(std::move(spinner.child));
    }
    started.writeEnd.reset();
    // Each spinner writes one byte once it is in its own session; the read
    // ends early only when one of them could not get there.
    int ready = 0;
    char byte = 0;
    while (ready < count &&
           retryOnInterrupt([&] { return read(started.readEnd.get(), &byte, 1); }) == 1) {
        ++ready;
    }
    if (ready < count) {
        spinners.clear();
        throw std::runtime_error("could not start every busy process");
    }
}
