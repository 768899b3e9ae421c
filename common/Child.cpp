/*
 * Keeps a started process and its pidfd together: whichever path reaps the child also sets the id
 * to -1 and closes the descriptor. Later calls then find the object inactive and do not signal or
 * wait for a number that the kernel may have given to another process.
 */
#include "Child.h"

#include "WaitForChild.h"

#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

FileDescriptor openPidfd(pid_t pid) {
    // Through syscall: this glibc's <sys/pidfd.h> does not declare it for C++.
    return FileDescriptor(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
}

Child::Child(pid_t pid) : id(pid), end(openPidfd(pid)) {}

Child::~Child() { release(); }

Child::Child(Child&& other) noexcept : id(std::exchange(other.id, -1)), end(std::move(other.end)) {}

Child& Child::operator=(Child&& other) noexcept {
    if (this == &other) return *this;
    // The child held so far is killed and reaped first; overwriting its id would leave nobody to
    // wait for it.
    release();
    id = std::exchange(other.id, -1);
    end = std::move(other.end);
    return *this;
}

void Child::release() {
    if (!active()) return;
    kill(SIGKILL);
    wait();
}

bool Child::kill(int signal) const { return active() && ::kill(id, signal) == 0; }

ChildStatus Child::wait() {
    // Never waitpid(-1, ...), which would reap whichever child ends first.
    if (!active()) return {ECHILD, 0};
    ChildStatus status = *waitForChild(id, end.get());
    id = -1;
    end.reset();
    return status;
}

std::optional<ChildStatus> Child::waitUntil(SteadyTime deadline) {
    if (!active()) return ChildStatus{ECHILD, 0};
    std::optional<ChildStatus> status = waitForChild(id, end.get(), deadline);
    if (!status) return std::nullopt;
    id = -1;
    end.reset();
    return status;
}
