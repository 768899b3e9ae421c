// Writes every byte of a buffer to a descriptor, going on after a partial
// write or a signal, so that no caller has to.
#pragma once

#include <string_view>

// True once all of `bytes` are written; false, with errno saying why, when a
// write fails (a reader that has gone, a full disk).
[[nodiscard]] bool writeAll(int fd, std::string_view bytes);
