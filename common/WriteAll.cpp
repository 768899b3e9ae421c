/*
 * Shrinks the view by what each write accepted until nothing is left; an empty view succeeds
 * without a write.
 */
#include "WriteAll.h"

#include "RetryOnInterrupt.h"

#include <unistd.h>

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t count = retryOnInterrupt([&] { return write(fd, bytes.data(), bytes.size()); });
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}
