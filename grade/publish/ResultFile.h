// A result file that appears whole or not at all, with the examiner's umask:
// written under a temporary name beside its path, and given its name only
// once every result of the run is written, so that a run stopped before
// then leaves no result and no temporary file.
#pragma once

#include <memory>
#include <string>

class OnStop;

class PendingResult {
  public:
    // Writes `text` to a new file beside `path`, whole, on the disk; a path
    // that is not a regular file (a pipe, a device) and an empty path, for
    // standard output, are written into on commit() instead. Throws
    // std::runtime_error saying why it cannot be written. The file's mode is
    // what the umask leaves of 0666.
    PendingResult(std::string path, std::string text);
    // Removes the new file unless it has taken its name.
    ~PendingResult();
    PendingResult(PendingResult&&) noexcept;
    PendingResult& operator=(PendingResult&&) = delete;
    PendingResult(const PendingResult&) = delete;
    PendingResult& operator=(const PendingResult&) = delete;

    const std::string& path() const { return target; }

    // Renames the new file to the path (or writes into the pipe); throws
    // std::runtime_error on failure, leaving the path as it was.
    void commit();

  private:
    void removeTemporary();

    std::string target;
    // For a pipe, a device or standard output; empty once written.
    std::string text;
    // The new file beside the path, while it has not taken its name.
    std::string temporary;
    // A stopped run removes the new file even while this one is stuck.
    std::unique_ptr<OnStop> removeOnStop;
};

// A pending result committed at once: the file appears whole or not at all.
void writeWhole(const std::string& path, const std::string& text);
