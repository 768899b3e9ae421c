/*
 * Polls one descriptor against a deadline fixed before the first try, so that interruptions do not
 * extend the wait.
 */
#include "Readable.h"

#include "Deadline.h"
#include "RetryOnInterrupt.h"

#include <poll.h>

bool readableWithin(int fd, std::chrono::milliseconds within) {
    SteadyTime deadline = std::chrono::steady_clock::now() + within;
    pollfd ready{fd, POLLIN, 0};
    return retryOnInterrupt([&] { return poll(&ready, 1, pollTimeout(deadline)); }) > 0;
}
