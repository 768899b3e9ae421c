// A folder of result files that each run writes whole and puts in place of
// the one an earlier run wrote, so that no file of the earlier run is left
// behind to say what is no longer so; a folder no run wrote is never touched.
#pragma once

#include <string>
#include <vector>

struct FolderFile {
    // A plain file name, no folder in it.
    std::string name;
    std::string text;
};

// Why `folder` cannot be replaced: it is no folder, or a folder without the
// file `mark` that a run leaves in its own; empty when it can (it may not
// exist yet).
std::string replacedFolderProblem(const std::string& folder, const std::string& mark);

// Writes `files`, and `mark` holding `markText`, into a new folder beside
// `folder` (its mode what the umask leaves of 0777), then swaps it in for
// `folder` and removes what `folder` held. Throws std::runtime_error on
// failure, leaving `folder` as it was.
void replaceFolder(const std::string& folder, const std::vector<FolderFile>& files,
                   const std::string& mark, const std::string& markText);
