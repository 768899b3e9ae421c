// Waits a while for one descriptor to have something to read, or to reach
// its end, and on again after a signal that interrupts the wait.
#pragma once

#include <chrono>

// False when `within` passed first, or poll failed.
bool readableWithin(int fd, std::chrono::milliseconds within);
