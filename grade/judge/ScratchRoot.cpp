#include "ScratchRoot.h"

#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string prefix = "grade-";
// mkdtemp's six letters.
constexpr std::size_t suffixLength = 6;
// Made while the folder is locked: a folder without it may be one whose run
// has not locked it yet.
const char* const heldMark = "held";

bool namedAsRoot(const std::string& name) {
    return name.size() == prefix.size() + suffixLength && name.rfind(prefix, 0) == 0;
}

// A folder of this user's whose lock nobody holds, once it has been held.
bool deadRunsFolder(const fs::path& folder) {
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != geteuid()) {
        return false;
    }
    FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (directory.get() < 0 || flock(directory.get(), LOCK_EX | LOCK_NB) != 0) return false;
    return faccessat(directory.get(), heldMark, F_OK, AT_SYMLINK_NOFOLLOW) == 0;
}

void removeDeadRunsFolders(const fs::path& temporary) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(temporary, error)) {
        if (!namedAsRoot(entry.path().filename().string())) continue;
        if (deadRunsFolder(entry.path())) fs::remove_all(entry.path(), error);
    }
}

}  // namespace

ScratchRoot::ScratchRoot() {
    fs::path temporary = fs::temp_directory_path();
    removeDeadRunsFolders(temporary);
    std::string pattern = (temporary / (prefix + std::string(suffixLength, 'X'))).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    folder = pattern;
    lock = FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock.get() < 0 || flock(lock.get(), LOCK_EX) != 0) {
        throw std::runtime_error("cannot lock " + folder.string());
    }
    FileDescriptor mark(
        openat(lock.get(), heldMark, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (mark.get() < 0) throw std::runtime_error("cannot mark " + folder.string());
    // Passable but not listable: each submission's folder is its own.
    fs::permissions(folder, fs::perms(0711));
}

ScratchRoot::~ScratchRoot() { remove(); }

void ScratchRoot::remove() const {
    for (int tries = 0; tries < 100; ++tries) {
        std::error_code error;
        fs::remove_all(folder, error);
        if (!error) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
