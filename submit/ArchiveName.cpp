/*
 * Checks whether a base name can be used for an archive, and builds the longer hand-in name from
 * it and a digest.
 */
#include "ArchiveName.h"

#include <climits>

namespace {

constexpr std::size_t digestDigits = 16;
// The 7 in handInAddition is the length of this suffix; change both together.
const std::string archiveSuffix = ".tar.gz";

// What the hand-in name adds to the base name: a dot, the digits, the suffix.
constexpr std::size_t handInAddition = 1 + digestDigits + 7;

}  // namespace

std::optional<std::string> archiveNameProblem(const std::string& baseName) {
    if (baseName.empty()) return "the archive name must not be empty";
    if (baseName.find('/') != std::string::npos) {
        return "the archive name must not hold a /: the archive is a file in this folder";
    }
    if (baseName.find('\0') != std::string::npos) {
        return "the archive name must not hold a NUL byte";
    }
    // With a NAME_MAX of 255 this is 255 - (1 + 16 + 7) = 231 bytes.
    constexpr std::size_t longest = NAME_MAX - handInAddition;
    if (baseName.size() > longest) {
        return "the archive name must be at most " + std::to_string(longest) +
               " bytes long: the server keeps it as NAME.<" + std::to_string(digestDigits) +
               " hex digits>" + archiveSuffix + ", and a file name holds at most " +
               std::to_string(NAME_MAX) + " bytes";
    }
    return std::nullopt;
}

// Does not check the base name itself, so archiveNameProblem should have passed it first.
std::string handInName(const std::string& baseName, const std::string& sha256) {
    return baseName + "." + sha256.substr(0, digestDigits) + archiveSuffix;
}
