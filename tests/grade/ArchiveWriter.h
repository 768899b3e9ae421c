// Writes gzip-compressed tar archives member by member, so that a test can
// make any archive a submission might be: hostile names, links, devices.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct Member {
    enum class Type { File, Directory, SymbolicLink, HardLink, Device, Fifo };

    Member(std::string memberPath, std::string memberContent = "", Type memberType = Type::File,
           std::string linkTarget = "")
        : path(std::move(memberPath)),
          content(std::move(memberContent)),
          type(memberType),
          target(std::move(linkTarget)) {}

    std::string path;
    std::string content;
    Type type;
    // What a link points to.
    std::string target;
};

// Throws std::runtime_error when the archive cannot be written.
void writeArchive(const std::string& path, const std::vector<Member>& members);
