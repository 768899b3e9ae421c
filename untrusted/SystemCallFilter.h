// The system calls an examinee's host may make, as a seccomp program built
// with libseccomp: what a query needs (memory, its own descriptors, clocks,
// futexes, random bytes, signals, exit) and the one exec that starts the
// host. Every other call fails with EPERM.
#pragma once

#include <linux/filter.h>
#include <vector>

class SystemCallFilter {
  public:
    // Built once for the whole process; throws std::runtime_error when
    // libseccomp cannot build it.
    static const SystemCallFilter& instance();

    // For seccomp(SECCOMP_SET_MODE_FILTER): loading it takes no memory, so a
    // child between clone and exec may do it.
    const sock_fprog* program() const { return &loadable; }

  private:
    SystemCallFilter();

    std::vector<sock_filter> instructions;
    sock_fprog loadable{};
};
