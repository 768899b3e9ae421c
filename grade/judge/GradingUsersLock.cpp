/*
 * Run as root, takes an exclusive flock on one file, trying without blocking first so that the
 * wait can be announced.
 */
#include "GradingUsersLock.h"

#include <fcntl.h>
#include <iostream>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace {

const char* const lockFile = "/run/kit-grade.lock";

}  // namespace

GradingUsersLock::GradingUsersLock() {
    if (geteuid() != 0) return;
    // O_CLOEXEC matters: a program that inherited the descriptor could keep the lock held after
    // the grader ended.
    lock = FileDescriptor(open(lockFile, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (lock.get() < 0) throw std::runtime_error(std::string("cannot open ") + lockFile);
    if (flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return;
    std::cerr << "grade: waiting for another grader to finish" << std::endl;
    if (flock(lock.get(), LOCK_EX) != 0) {
        throw std::runtime_error(std::string("cannot lock ") + lockFile);
    }
}
