// A fresh directory for one test to run a program in, with the few file
// operations the packager's tests need; removed with its content at the end.
#pragma once

#include "TemporaryFolder.h"

#include <set>
#include <string>

class ScratchDirectory {
  public:
    const std::string& path() const { return root; }
    std::string pathOf(const std::string& relative) const { return root + "/" + relative; }

    // Writes the file, making the directories above it as needed.
    void write(const std::string& relative, const std::string& content) const;
    // The whole file; throws when it cannot be read.
    std::string read(const std::string& relative) const;
    void remove(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    // The names directly inside the directory (or inside the subdirectory).
    std::set<std::string> entries(const std::string& relative = ".") const;

  private:
    TemporaryFolder folder;
    std::string root = folder.path.string();
};
