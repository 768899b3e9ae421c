// Reads a gzip-compressed tar archive with libarchive, independently of the
// tar program that the packager runs, so that a test can look inside.
#pragma once

#include <string>
#include <vector>

struct TarMember {
    std::string name;
    std::string content;
};

// The archive's members in stored order; throws when it cannot be read.
std::vector<TarMember> readTarMembers(const std::string& path);
