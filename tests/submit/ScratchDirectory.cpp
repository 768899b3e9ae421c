/*
 * Carries out file operations on paths relative to the scratch directory, turning failed writes
 * and reads into exceptions so that a test stops with the path named.
 */
#include "ScratchDirectory.h"

#include "Files.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

void ScratchDirectory::write(const std::string& relative, const std::string& content) const {
    fs::path file = pathOf(relative);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ScratchDirectory::read(const std::string& relative) const {
    // Rejects directories and missing files before readFile is called.
    if (!fs::is_regular_file(pathOf(relative)))
        throw std::runtime_error("cannot read " + pathOf(relative));
    return readFile(pathOf(relative));
}

// Removing a missing file is no error, but a directory with content makes it throw.
void ScratchDirectory::remove(const std::string& relative) const { fs::remove(pathOf(relative)); }

bool ScratchDirectory::exists(const std::string& relative) const {
    // Looks at the link itself, so a dangling symbolic link still exists.
    return fs::exists(fs::symlink_status(pathOf(relative)));
}

std::set<std::string> ScratchDirectory::entries(const std::string& relative) const {
    // A set, because directory iteration has no fixed order.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(pathOf(relative))) {
        names.insert(entry.path().filename().string());
    }
    return names;
}
