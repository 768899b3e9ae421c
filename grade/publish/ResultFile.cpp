#include "ResultFile.h"

#include "FileDescriptor.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t count = write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) throw std::runtime_error(std::strerror(errno));
        written += static_cast<std::size_t>(count);
    }
}

void writeInto(const std::string& path, const std::string& text) {
    FileDescriptor file(open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    }
    try {
        writeAll(file.get(), text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot write " + path + ": " + error.what());
    }
}

// The name of a new file beside `path`, and the file, open for writing.
// Made by open with mode 0666, so that the kernel applies the umask (and a
// default ACL of the folder) as to any file the examiner makes.
int newFileBeside(const std::string& path, std::string& name) {
    static std::atomic<unsigned> made{0};
    for (;;) {
        name = path + "." + std::to_string(getpid()) + "-" + std::to_string(made++) + ".part";
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            throw std::runtime_error("cannot write beside " + path + ": " + std::strerror(errno));
        }
    }
}

}  // namespace

void writeWhole(const std::string& path, const std::string& text) {
    // A device, a pipe or a terminal (/dev/stdout, /dev/null) is written
    // into: renaming a file over it would replace it.
    struct stat target {};
    if (stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        writeInto(path, text);
        return;
    }
    std::string temporary;
    int fd = newFileBeside(path, temporary);
    try {
        writeAll(fd, text);
        if (fsync(fd) != 0) throw std::runtime_error(std::strerror(errno));
    } catch (const std::runtime_error& error) {
        close(fd);
        unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + temporary + ": " + error.what());
    }
    if (close(fd) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + path + ": " + reason);
    }
}
