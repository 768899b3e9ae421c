#include "BusyMachine.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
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

void waitFor(pid_t pid) {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

int usableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return 1;
    return CPU_COUNT(&cores);
}

BusyMachine::BusyMachine(int perCore) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    int count = perCore * usableCores();
    for (int i = 0; i < count; ++i) {
        pid_t pid = fork();
        if (pid == 0) spin(ends[1]);
        if (pid > 0) spinners.push_back(pid);
    }
    close(ends[1]);
    // Each spinner writes one byte once it is in its own session; the read
    // ends early only when one of them could not get there.
    int ready = 0;
    char byte = 0;
    while (ready < processes()) {
        ssize_t got = read(ends[0], &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        ++ready;
    }
    close(ends[0]);
    if (ready < count) {
        stop();
        throw std::runtime_error("could not start every busy process");
    }
}

BusyMachine::~BusyMachine() { stop(); }

void BusyMachine::stop() {
    for (pid_t pid : spinners) kill(pid, SIGKILL);
    for (pid_t pid : spinners) waitFor(pid);
    spinners.clear();
}
