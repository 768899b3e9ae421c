// A folder of result files that each run writes whole and puts in place of
// the one an earlier run wrote, so that no file of the earlier run is left
// behind to say what is no longer so; a folder no run wrote is never touched.
#pragma once

#include <memory>
#include <string>
#include <vector>

class OnStop;

struct FolderFile {
    // A plain file name, no folder in it.
    std::string name;
    std::string text;
};

// Why `folder` cannot be replaced: it is no folder, or a folder without the
// file `mark` that a run leaves in its own; empty when it can (it may not
// exist yet).
std::string replacedFolderProblem(const std::string& folder, const std::string& mark);

// A replacement of `folder` made ready beside it, to take its place with the
// run's other results, or to be removed with them when the run stops first.
class PendingFolder {
  public:
    // Writes `files`, and `mark` holding `markText`, into a new folder beside
    // `folder` (its mode what the umask leaves of 0777). Throws
    // std::runtime_error when `folder` cannot be replaced or a file cannot be
    // written.
    PendingFolder(std::string folder, const std::vector<FolderFile>& files, const std::string& mark,
                  const std::string& markText);
    // Removes the new folder unless it has taken its place.
    ~PendingFolder();
    PendingFolder(PendingFolder&&) noexcept;
    PendingFolder& operator=(PendingFolder&&) = delete;
    PendingFolder(const PendingFolder&) = delete;
    PendingFolder& operator=(const PendingFolder&) = delete;

    // Swaps the new folder in for `folder` and removes what `folder` held.
    // Throws std::runtime_error on failure, leaving `folder` as it was.
    void commit();

  private:
    void removeMade();

    std::string target;
    // The new folder beside the target, while it has not taken its place.
    std::string made;
    // A stopped run removes the new folder even while this one is stuck.
    std::unique_ptr<OnStop> removeOnStop;
};

// A pending folder committed at once.
void replaceFolder(const std::string& folder, const std::vector<FolderFile>& files,
                   const std::string& mark, const std::string& markText);
