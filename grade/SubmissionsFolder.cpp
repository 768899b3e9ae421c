/*
 * Asks the system about the folder in three steps, existence, kind and access, and words the first
 * failure as a message.
 */
#include "SubmissionsFolder.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

std::string submissionsFolderProblem(const std::string& folder) {
    if (folder.empty()) return "DIR is empty: it names the folder of submissions";
    const std::string named = "the folder of submissions " + folder;
    struct stat status {};
    // stat follows links, so a link to a folder passes as a folder.
    if (stat(folder.c_str(), &status) != 0) {
        if (errno == ENOENT) return named + " does not exist";
        return named + ": " + std::strerror(errno);
    }
    if (!S_ISDIR(status.st_mode)) return named + " is not a folder";
    // Listing it takes reading it, and opening what it lists takes searching it.
    if (access(folder.c_str(), R_OK | X_OK) != 0) {
        return named + " cannot be read: " + std::strerror(errno);
    }
    return "";
}
