// A result file that appears whole or not at all, with the examiner's umask.
#pragma once

#include <string>

// Writes `text` to a new file beside `path` and renames it to `path`; throws
// std::runtime_error on failure, leaving `path` as it was. The file's mode is
// what the umask leaves of 0666. A path that is not a regular file (a pipe,
// a device) is written into as it is.
void writeWhole(const std::string& path, const std::string& text);
