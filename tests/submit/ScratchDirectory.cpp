#include "ScratchDirectory.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <vector>

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory(const std::string& prefix) {
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    root = name.data();
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

void ScratchDirectory::write(const std::string& relative, const std::string& content) const {
    fs::path file = pathOf(relative);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ScratchDirectory::read(const std::string& relative) const {
    std::ifstream in(pathOf(relative), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + pathOf(relative));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScratchDirectory::remove(const std::string& relative) const { fs::remove(pathOf(relative)); }

bool ScratchDirectory::exists(const std::string& relative) const {
    return fs::exists(fs::symlink_status(pathOf(relative)));
}

std::set<std::string> ScratchDirectory::entries(const std::string& relative) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(pathOf(relative))) {
        names.insert(entry.path().filename().string());
    }
    return names;
}
