// The folder under the system's temporary folder in which a grading run
// builds its submissions. The run holds it locked while it lives, so that a
// later run tells the folder of a run that was killed outright from a live
// one's, and removes it with the students' sources in it.
#pragma once

#include "FileDescriptor.h"

#include <filesystem>

class ScratchRoot {
  public:
    // Removes this user's folders of dead runs first.
    ScratchRoot();
    ~ScratchRoot();
    ScratchRoot(const ScratchRoot&) = delete;
    ScratchRoot& operator=(const ScratchRoot&) = delete;

    const std::filesystem::path& path() const { return folder; }
    // Removes the folder and everything in it now, trying again for a moment
    // while the programs of the run still write in it as they are ended.
    void remove() const;

  private:
    std::filesystem::path folder;
    FileDescriptor lock;
};
