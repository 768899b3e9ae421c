// The system calls an examinee's host may make, as a seccomp program built
// with libseccomp: what a query needs (memory, its own descriptors, clocks,
// futexes, random bytes, signals, exit) and the one exec that starts the
// host. Every other call fails with EPERM.
#pragma once

#include "FileDescriptor.h"

#include <linux/filter.h>
#include <vector>

class SystemCallFilter {
  public:
    // Built once for the whole process; throws std::runtime_error when
    // libseccomp cannot build it.
    static const SystemCallFilter& instance();

    // A memory file of its own holding the compiled filter, read from its
    // start, for bubblewrap's --seccomp. Throws std::runtime_error when the
    // system has no descriptors left.
    FileDescriptor file() const;

  private:
    SystemCallFilter();

    std::vector<sock_filter> instructions;
};
