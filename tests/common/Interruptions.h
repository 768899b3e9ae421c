// Counts the deliveries of one signal while it lives, with a handler that
// asks for no restart, so that every system call the signal reaches is cut
// short with EINTR or a partial count; the old handler comes back after.
#pragma once

#include <csignal>

class Interruptions {
  public:
    explicit Interruptions(int signalNumber) : number(signalNumber) {
        count() = 0;
        struct sigaction counting {};
        counting.sa_handler = [](int) { count() = count() + 1; };
        sigemptyset(&counting.sa_mask);
        counting.sa_flags = 0;
        sigaction(number, &counting, &previous);
    }
    ~Interruptions() { sigaction(number, &previous, nullptr); }
    Interruptions(const Interruptions&) = delete;
    Interruptions& operator=(const Interruptions&) = delete;

    int seen() const { return count(); }

  private:
    static volatile std::sig_atomic_t& count() {
        static volatile std::sig_atomic_t deliveries = 0;
        return deliveries;
    }

    int number;
    struct sigaction previous {};
};
