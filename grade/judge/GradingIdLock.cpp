#include "GradingIdLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>

std::optional<GradingIdLock> GradingIdLock::tryTake(uid_t id) {
    std::string path = "/run/kit-grade-" + std::to_string(id) + ".lock";
    FileDescriptor file(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (file.get() < 0) {
        throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    }
    if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) return std::nullopt;
    return GradingIdLock(std::move(file));
}
