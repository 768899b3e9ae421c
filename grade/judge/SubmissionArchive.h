// Reads one submitted archive without trusting it: only the examinee's
// sources and the signature are taken, each a plain file of bounded size, and
// every other member is refused with a note saying why. Whatever the archive
// holds, what is kept of it is bounded as it is read: a bounded prefix of
// each name in a note, and a bounded number of notes.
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
    // What a note keeps of a member's name, and how many notes are kept; the
    // rest are only counted.
    std::size_t nameBytes = 256;
    std::size_t notes = 20;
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
    // One line for every member refused or replaced, up to the limit; then
    // one that says how many more there were.
    std::vector<std::string> notes;
};

// Reads the gzip-compressed tar archive at `path`.
Submission readSubmission(const std::string& path, const ArchiveLimits& limits = {});
