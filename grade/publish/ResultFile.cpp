#include "ResultFile.h"

#include "FileDescriptor.h"
#include "WriteAll.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Every byte of `text`, or an error saying why not.
void writeOrThrow(int fd, const std::string& text) {
    if (!writeAll(fd, text)) throw std::runtime_error(std::strerror(errno));
}

void writeInto(const std::string& path, const std::string& text) {
    FileDescriptor file(open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    }
    try {
        writeOrThrow(file.get(), text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot write " + path + ": " + error.what());
    }
}

struct NewFile {
    std::string name;
    FileDescriptor file;
};

// A new file beside `path`, open for writing. Made by open with mode 0666,
// so that the kernel applies the umask (and a default ACL of the folder) as
// to any file the examiner makes.
NewFile newFileBeside(const std::string& path) {
    static std::atomic<unsigned> made{0};
    for (;;) {
        std::string name =
            path + "." + std::to_string(getpid()) + "-" + std::to_string(made++) + ".part";
        FileDescriptor file(
            open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
        if (file.get() >= 0) return {name, std::move(file)};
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
    NewFile beside = newFileBeside(path);
    try {
        writeOrThrow(beside.file.get(), text);
        if (fsync(beside.file.get()) != 0) throw std::runtime_error(std::strerror(errno));
    } catch (const std::runtime_error& error) {
        unlink(beside.name.c_str());
        throw std::runtime_error("cannot write " + beside.name + ": " + error.what());
    }
    // fsync has reported every error of the writes: the file is whole on the
    // disk before it takes the name.
    beside.file.reset();
    if (std::rename(beside.name.c_str(), path.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        unlink(beside.name.c_str());
        throw std::runtime_error("cannot write " + path + ": " + reason);
    }
}
