/*
 * Opens pipes with close-on-exec set in the same call, leaving no moment when another thread's
 * fork could leak them.
 */
#include "FileDescriptor.h"

#include <fcntl.h>

std::optional<Pipe> openPipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    return Pipe{FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

Pipe makePipe() {
    std::optional<Pipe> pipe = openPipe();
    if (!pipe) throw std::runtime_error("pipe2 failed");
    return std::move(*pipe);
}
