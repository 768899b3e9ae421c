/*
 * Makes pipes whose ends are close-on-exec from birth, or throws.
 */
#include "FileDescriptor.h"

#include <fcntl.h>

Pipe makePipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}
