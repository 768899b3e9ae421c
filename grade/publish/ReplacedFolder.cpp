/*
 * Replaces a folder by writing the new one in full under a temporary name beside it and then
 * renaming it into place. The constructor of PendingFolder checks the target and writes the files,
 * commit puts them in place, and the destructor removes what was not committed. The member made
 * names the folder still to be removed, and is empty when there is none. The mark file shows that
 * a folder came from an earlier run; without it an existing folder is not replaced.
 */
#include "ReplacedFolder.h"

#include "ResultFile.h"
#include "StopRequest.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

// A new, empty folder beside `folder`, made with mode 0777 so that the umask
// applies as to any folder the examiner makes.
std::string newFolderBeside(const std::string& folder) {
    // The process id separates processes and the counter separates calls within one, for example
    // "out.4321-0.part" and then "out.4321-1.part". Being beside the target matters, as rename
    // cannot cross file systems.
    static std::atomic<unsigned> made{0};
    for (;;) {
        std::string name =
            folder + "." + std::to_string(getpid()) + "-" + std::to_string(made++) + ".part";
        if (mkdir(name.c_str(), 0777) == 0) return name;
        // A name already taken only means trying the next number; any other error would come back
        // each time, so it ends the loop.
        if (errno != EEXIST) {
            throw std::runtime_error("cannot make a folder beside " + folder + ": " +
                                     std::strerror(errno));
        }
    }
}

// Takes the error code form so that a failed removal does not throw: this runs in a destructor and
// while other errors are being reported.
void removeQuietly(const std::string& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Puts `made` where `folder` is and what `folder` held where `made` was: at
// one moment where the file system can swap the two, else by three renames.
void swapIn(const std::string& made, const std::string& folder) {
    if (renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) return;
    // These two errors are taken to mean that the swap is not supported, so the renames below are
    // tried; any other is a real failure.
    if (errno != EINVAL && errno != ENOSYS) {
        throw std::runtime_error("cannot replace " + folder + ": " + std::strerror(errno));
    }
    // Made empty to reserve a name: rename may put a folder over an empty one.
    std::string old = newFolderBeside(folder);
    if (std::rename(folder.c_str(), old.c_str()) != 0) {
        // The reason is copied before the cleanup, whose own calls may change errno.
        std::string reason = std::strerror(errno);
        removeQuietly(old);
        throw std::runtime_error("cannot replace " + folder + ": " + reason);
    }
    if (std::rename(made.c_str(), folder.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        // Puts the earlier folder back, so that a failed replacement does not leave its name
        // without one.
        std::rename(old.c_str(), folder.c_str());
        throw std::runtime_error("cannot replace " + folder + ": " + reason);
    }
    if (std::rename(old.c_str(), made.c_str()) != 0) removeQuietly(old);
}

}  // namespace

// An empty result means the folder may be written: it does not exist yet, or it holds the mark as
// a regular file. lstat does not follow links, so a symbolic link to a folder counts as not a
// folder.
std::string replacedFolderProblem(const std::string& folder, const std::string& mark) {
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0) {
        return errno == ENOENT ? "" : std::string(std::strerror(errno));
    }
    if (!S_ISDIR(status.st_mode)) return "is not a folder";
    if (lstat((fs::path(folder) / mark).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return "is a folder that no earlier run wrote (it holds no " + mark + ")";
    }
    return "";
}

PendingFolder::PendingFolder(std::string folder, const std::vector<FolderFile>& files,
                             const std::string& mark, const std::string& markText)
    : target(std::move(folder)) {
    std::string problem = replacedFolderProblem(target, mark);
    if (!problem.empty()) throw std::runtime_error(target + " " + problem);
    made = newFolderBeside(target);
    // The handler holds its own copy of the name rather than this object, so it stays valid when
    // the PendingFolder is moved.
    removeOnStop = std::make_unique<OnStop>(OnStop::When::AfterTheWork,
                                            [name = made] { removeQuietly(name); });
    try {
        for (const auto& file : files) {
            // A slash would lead out of the folder or into one that was not made, and a file named
            // like the mark would be overwritten by it.
            if (file.name.find('/') != std::string::npos || file.name == mark) {
                throw std::runtime_error("no file of the folder may be named " + file.name);
            }
            writeWhole((fs::path(made) / file.name).string(), file.text);
        }
        // Written last, so the mark is there only after the other files' writes have returned.
        writeWhole((fs::path(made) / mark).string(), markText);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the new folder must be removed
        // here.
        removeMade();
        throw;
    }
}

PendingFolder::~PendingFolder() { removeMade(); }

// The emptied name makes the moved-from object's destructor do nothing; otherwise it would delete
// the folder this one now owns.
PendingFolder::PendingFolder(PendingFolder&& other) noexcept
    : target(std::move(other.target)),
      made(std::exchange(other.made, "")),
      removeOnStop(std::move(other.removeOnStop)) {}

void PendingFolder::removeMade() {
    if (made.empty()) return;
    removeQuietly(made);
    made.clear();
    // Dropped only after the removal, so the handler stays in place while the folder still exists.
    removeOnStop.reset();
}

void PendingFolder::commit() {
    struct stat status {};
    if (lstat(target.c_str(), &status) == 0) {
        // After the swap, made names the earlier run's folder, which removeMade below then
        // deletes.
        swapIn(made, target);
    } else if (std::rename(made.c_str(), target.c_str()) == 0) {
        // The new folder now has its final name, so there is nothing left to remove.
        made.clear();
    } else {
        throw std::runtime_error("cannot write " + target + ": " + std::strerror(errno));
    }
    // What is left at the new folder's name is what the earlier run wrote.
    removeMade();
}

void replaceFolder(const std::string& folder, const std::vector<FolderFile>& files,
                   const std::string& mark, const std::string& markText) {
    // The temporary lives until the end of this statement, so if commit throws, its destructor
    // still removes the new folder.
    PendingFolder(folder, files, mark, markText).commit();
}
