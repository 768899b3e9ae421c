// The archive as it is handed in: a copy under its hand-in name, which holds
// the first digits of its SHA-256, so that the local copy of what was sent
// outlives every later run that packs the archive anew.
#pragma once

#include <string>

struct HandInCopy {
    // The copy's name in the working directory; empty when it was not made.
    std::string name;
    // Its SHA-256 in lower-case hex, as sha256sum prints it.
    std::string sha256;
    // Why there is no copy.
    std::string problem;
};

// Copies the archive to a temporary file, digests the copy with sha256sum and
// renames it to its hand-in name, so that a name never stands for a partial
// copy. A copy of the same archive made before is replaced by an equal one.
HandInCopy makeHandInCopy(const std::string& archivePath, const std::string& baseName);
