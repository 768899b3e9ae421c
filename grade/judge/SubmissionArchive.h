// Reads one submitted archive without trusting it: only the examinee's
// sources and the signature are taken, each a plain file of bounded size, and
// every other member is refused with a note saying why.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ArchiveLimits {
    // The largest member that is taken, in bytes.
    std::size_t fileSize = 1024 * 1024;
    // Members past this many are not read at all.
    std::size_t members = 1000;
};

struct Submission {
    // False when the archive could not be read to its end; `problem` says why.
    bool readable = false;
    std::string problem;
    // How many members the archive holds, taken or not.
    std::size_t members = 0;
    // The taken build/ files by their name inside build/ ("ArchivioMusicale.cpp").
    std::map<std::string, std::string> sources;
    std::optional<std::string> signature;
    // One line for every member refused or replaced.
    std::vector<std::string> notes;
};

// Reads the gzip-compressed tar archive at `path`.
Submission readSubmission(const std::string& path, const ArchiveLimits& limits = {});
