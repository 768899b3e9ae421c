/*
 * Takes hand-in file names apart with one pattern, on which both the base name and the check
 * against a hash rest.
 */
#include "HandInName.h"

#include <regex>

namespace {

constexpr std::size_t nameDigits = 16;
constexpr std::size_t suffix = 7;  // ".tar.gz"

}  // namespace

std::optional<std::string> handInDigits(const std::string& archive) {
    static const std::regex handInName(".+\\.([0-9a-f]{16})\\.tar\\.gz");
    std::smatch match;
    if (!std::regex_match(archive, match, handInName)) return std::nullopt;
    return match[1].str();
}

std::string handInBaseName(const std::string& archive) {
    // "mine.0123456789abcdef.tar.gz" has 28 characters and loses 16 + 1 + 7 = 24, which leaves
    // "mine".
    std::size_t cut = handInDigits(archive) ? nameDigits + 1 + suffix : suffix;
    return archive.size() > cut ? archive.substr(0, archive.size() - cut) : archive;
}

bool nameMatchesContent(const std::string& archive, const std::string& sha256) {
    std::optional<std::string> digits = handInDigits(archive);
    return !digits || sha256.compare(0, nameDigits, *digits) == 0;
}
