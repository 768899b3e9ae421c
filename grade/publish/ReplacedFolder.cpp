#include "ReplacedFolder.h"

#include "ResultFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A new, empty folder beside `folder`, made with mode 0777 so that the umask
// applies as to any folder the examiner makes.
std::string newFolderBeside(const std::string& folder) {
    static std::atomic<unsigned> made{0};
    for (;;) {
        std::string name =
            folder + "." + std::to_string(getpid()) + "-" + std::to_string(made++) + ".part";
        if (mkdir(name.c_str(), 0777) == 0) return name;
        if (errno != EEXIST) {
            throw std::runtime_error("cannot make a folder beside " + folder + ": " +
                                     std::strerror(errno));
        }
    }
}

void removeQuietly(const std::string& folder) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Puts `made` where `folder` is and what `folder` held where `made` was: at
// one moment where the file system can swap the two, else by three renames.
void swapIn(const std::string& made, const std::string& folder) {
    if (renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) return;
    if (errno != EINVAL && errno != ENOSYS) {
        throw std::runtime_error("cannot replace " + folder + ": " + std::strerror(errno));
    }
    std::string old = newFolderBeside(folder);
    if (std::rename(folder.c_str(), old.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        removeQuietly(old);
        throw std::runtime_error("cannot replace " + folder + ": " + reason);
    }
    if (std::rename(made.c_str(), folder.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        std::rename(old.c_str(), folder.c_str());
        throw std::runtime_error("cannot replace " + folder + ": " + reason);
    }
    if (std::rename(old.c_str(), made.c_str()) != 0) removeQuietly(old);
}

}  // namespace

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

void replaceFolder(const std::string& folder, const std::vector<FolderFile>& files,
                   const std::string& mark, const std::string& markText) {
    std::string problem = replacedFolderProblem(folder, mark);
    if (!problem.empty()) throw std::runtime_error(folder + " " + problem);
    std::string made = newFolderBeside(folder);
    try {
        for (const auto& file : files) {
            if (file.name.find('/') != std::string::npos || file.name == mark) {
                throw std::runtime_error("no file of the folder may be named " + file.name);
            }
            writeWhole((fs::path(made) / file.name).string(), file.text);
        }
        writeWhole((fs::path(made) / mark).string(), markText);
        struct stat status {};
        if (lstat(folder.c_str(), &status) == 0) {
            swapIn(made, folder);
        } else if (std::rename(made.c_str(), folder.c_str()) != 0) {
            throw std::runtime_error("cannot write " + folder + ": " + std::strerror(errno));
        }
    } catch (...) {
        removeQuietly(made);
        throw;
    }
    // Now what the earlier run wrote.
    removeQuietly(made);
}
