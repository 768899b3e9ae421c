/*
 * Takes flock locks on files under /run without waiting: a shared one for the whole machine, an
 * exclusive one for each id. The open descriptor carries the lock, so the caller must keep what it
 * gets.
 */
#include "GradingIdLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>

namespace {

FileDescriptor openLock(const std::string& path) {
    // Without O_CLOEXEC, a program started from here would inherit the descriptor and could keep
    // the lock held.
    FileDescriptor file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (file.get() < 0) {
        throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    }
    return file;
}

}  // namespace

std::optional<FileDescriptor> shareWithEarlierGraders() {
    FileDescriptor file = openLock("/run/kit-grade.lock");
    if (flock(file.get(), LOCK_SH | LOCK_NB) != 0) return std::nullopt;
    return file;
}

std::optional<GradingIdLock> GradingIdLock::tryTake(uid_t id) {
    FileDescriptor file = openLock("/run/kit-grade-" + std::to_string(id) + ".lock");
    if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) return std::nullopt;
    return GradingIdLock(std::move(file));
}
