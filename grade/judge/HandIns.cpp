#include "HandIns.h"

#include "NaturalOrder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t nameDigits = 16;

// The digits of a hand-in name, or nothing for another name.
std::optional<std::string> nameDigest(const std::string& archive) {
    static const std::regex handInName(".+\\.([0-9a-f]{16})\\.tar\\.gz");
    std::smatch match;
    if (!std::regex_match(archive, match, handInName)) return std::nullopt;
    return match[1].str();
}

bool nameMatchesContent(const Grade& grade) {
    std::optional<std::string> digits = nameDigest(grade.archive);
    return !digits || grade.sha256.compare(0, nameDigits, *digits) == 0;
}

// The signature was read (the archive could be opened and was graded) and
// names someone: two unsigned hand-ins of one name may be two students'.
bool signatureKnown(const Grade& grade) {
    return grade.build != builds::unreadableArchive && grade.build != builds::notGraded &&
           !isBlankSignature(grade.signature);
}

}  // namespace

std::vector<fs::path> archivesIn(const std::string& folder) {
    std::vector<fs::path> archives;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        bool named = name.size() > 7 && name.compare(name.size() - 7, 7, ".tar.gz") == 0;
        if (named && entry.is_regular_file()) archives.push_back(entry.path());
    }
    std::sort(archives.begin(), archives.end(), [](const fs::path& a, const fs::path& b) {
        return naturalLess(a.filename().string(), b.filename().string());
    });
    return archives;
}

std::string handInBaseName(const std::string& archive) {
    constexpr std::size_t suffix = 7;  // ".tar.gz"
    std::size_t cut = nameDigest(archive) ? nameDigits + 1 + suffix : suffix;
    return archive.size() > cut ? archive.substr(0, archive.size() - cut) : archive;
}

void compareHandIns(std::vector<Grade>& grades, const std::string& folder) {
    std::vector<fs::file_time_type> times;
    for (auto& grade : grades) {
        std::error_code error;
        times.push_back(fs::last_write_time(fs::path(folder) / grade.archive, error));
        if (!grade.sha256.empty() && !nameMatchesContent(grade)) {
            grade.notes.push_back(
                "the digits in its name do not start its SHA-256: the copy may "
                "be incomplete or renamed");
        }
    }
    // The latest hand-in of each base name and signature that can stand for it.
    std::map<std::pair<std::string, std::string>, std::size_t> latest;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        if (!signatureKnown(grades[i]) || !nameMatchesContent(grades[i])) continue;
        auto key = std::make_pair(handInBaseName(grades[i].archive), grades[i].signature);
        auto found = latest.find(key);
        if (found == latest.end() || times[i] > times[found->second]) latest[key] = i;
    }
    for (std::size_t i = 0; i < grades.size(); ++i) {
        if (!signatureKnown(grades[i])) continue;
        auto found = latest.find({handInBaseName(grades[i].archive), grades[i].signature});
        if (found == latest.end() || times[found->second] <= times[i]) continue;
        grades[i].supersededBy = grades[found->second].archive;
        grades[i].notes.push_back("superseded by " + grades[i].supersededBy);
    }
}
