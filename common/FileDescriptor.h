// Owns one file descriptor and closes it when it goes; and a pipe made of
// two of them, both ends close-on-exec.
#pragma once

#include <optional>
#include <stdexcept>
#include <unistd.h>
#include <utility>

class FileDescriptor {
  public:
    explicit FileDescriptor(int descriptor = -1) : fd(descriptor) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }

    int get() const { return fd; }
    void reset() {
        if (fd >= 0) close(fd);
        fd = -1;
    }

  private:
    int fd;
};

struct Pipe {
    FileDescriptor readEnd;
    FileDescriptor writeEnd;
};

// Empty, with errno saying why, when the system has no descriptors left.
std::optional<Pipe> openPipe();

// Throws std::runtime_error when the system has no descriptors left.
Pipe makePipe();
