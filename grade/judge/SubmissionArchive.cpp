/*
 * Walks a tar archive member by member with libarchive and keeps what it accepts in memory,
 * writing nothing to disk. Each header goes through refusal, which judges path, type and declared
 * size before any data is read. readData then holds the actual bytes to the size limit, and take
 * stores them as the signature or as a source. A refused member only adds a note and the walk goes
 * on, while a read error ends it with problem set and readable still false.
 */
#include "SubmissionArchive.h"

#include <archive.h>
#include <archive_entry.h>
#include <filesystem>
#include <string_view>

namespace {

// Owns the libarchive handle and frees it on every way out of readSubmission. Copying is deleted
// because two owners would free the same handle twice.
class ArchiveReader {
  public:
    ArchiveReader() : handle(archive_read_new()) {
        archive_read_support_filter_gzip(handle);
        archive_read_support_format_tar(handle);
    }
    ~ArchiveReader() { archive_read_free(handle); }
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    archive* get() { return handle; }
    std::string error() {
        // libarchive may have no message to give, and a std::string must not be built from a null
        // pointer.
        const char* text = archive_error_string(handle);
        return text != nullptr ? text : "unknown error";
    }

  private:
    archive* handle;
};

// Compares whole components, so "a/../b" is caught while "a..b" is not.
bool hasParentComponent(std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// A file directly inside build/ that the pattern build/*.cpp or build/*.h
// matches: a plain name, not hidden, with something before the extension.
bool isSourceName(std::string_view path) {
    constexpr std::string_view folder = "build/";
    if (path.substr(0, folder.size()) != folder) return false;
    std::string_view name = path.substr(folder.size());
    if (name.empty() || name.front() == '.' || name.find('/') != std::string_view::npos) {
        return false;
    }
    // The test for a leading dot has already ruled out a bare ".cpp" or ".h".
    return endsWith(name, ".cpp") || endsWith(name, ".h");
}

// Why the member is not taken, or nothing when it is.
std::optional<std::string> refusal(archive_entry* entry, std::string_view path,
                                   const ArchiveLimits& limits) {
    if (path.empty()) return "no name";
    if (path.front() == '/') return "absolute path";
    if (hasParentComponent(path)) return "path with ..";
    // Asked before the type, because a hard link can be reported as a regular file.
    if (archive_entry_hardlink(entry) != nullptr) return "hard link";
    switch (archive_entry_filetype(entry)) {
        case AE_IFREG:
            break;
        case AE_IFLNK:
            return "symbolic link";
        case AE_IFCHR:
        case AE_IFBLK:
            return "device";
        case AE_IFDIR:
            return "directory";
        default:
            return "not a regular file";
    }
    if (path != "signature" && !isSourceName(path)) return "not a source file or the signature";
    // A header may leave the size unset, so this only spares reading a member that declares itself
    // too large; readData checks the bytes themselves.
    if (archive_entry_size_is_set(entry) != 0 &&
        static_cast<std::size_t>(archive_entry_size(entry)) > limits.fileSize) {
        return "larger than " + std::to_string(limits.fileSize) + " bytes";
    }
    return std::nullopt;
}

enum class ReadStatus { Done, TooLarge, Broken };

// Reads the member's data, at most one byte past the limit.
ReadStatus readData(archive* handle, std::size_t limit, std::string& data) {
    char buffer[8192];
    for (;;) {
        la_ssize_t count = archive_read_data(handle, buffer, sizeof buffer);
        if (count < 0) return ReadStatus::Broken;
        if (count == 0) return ReadStatus::Done;
        data.append(buffer, static_cast<std::size_t>(count));
        // Checked after each append: with a limit of 10000, a full buffer of 8192 passes and a
        // second one makes 16384 and ends the reading.
        if (data.size() > limit) return ReadStatus::TooLarge;
    }
}

void refuse(Submission& submission, std::string_view path, const std::string& reason) {
    submission.notes.push_back("refused " + std::string(path) + ": " + reason);
}

// Expects a path that refusal has let through: either "signature" or one beginning with "build/",
// whose six characters substr drops to leave the key.
void take(Submission& submission, const std::string& path, std::string data) {
    bool duplicate = path == "signature" ? submission.signature.has_value()
                                         : submission.sources.count(path.substr(6)) != 0;
    if (duplicate) submission.notes.push_back(path + " appears twice; the last one is used");
    if (path == "signature") {
        submission.signature = std::move(data);
    } else {
        submission.sources[path.substr(6)] = std::move(data);
    }
}

}  // namespace

Submission readSubmission(const std::string& path, const ArchiveLimits& limits) {
    Submission submission;
    std::error_code error;
    // When the size cannot be read, error is set and the code goes on to the open below, whose
    // failure then gives the message.
    if (std::filesystem::file_size(path, error) == 0 && !error) {
        submission.problem = "empty file";
        return submission;
    }
    ArchiveReader reader;
    archive* handle = reader.get();
    if (archive_read_open_filename(handle, path.c_str(), 64 * 1024) != ARCHIVE_OK) {
        submission.problem = "corrupt archive: " + reader.error();
        return submission;
    }
    archive_entry* entry = nullptr;
    for (;;) {
        int status = archive_read_next_header(handle, &entry);
        if (status == ARCHIVE_EOF) break;
        // libarchive's codes are negative and fall with severity, so a member that comes with a
        // mere warning is still processed.
        if (status < ARCHIVE_WARN) {
            submission.problem = "corrupt archive: " + reader.error();
            return submission;
        }
        // Tested before the count goes up: with a limit of 1000, the header of member 1001 ends
        // the walk, members stays 1000 and the submission still counts as readable.
        if (submission.members == limits.members) {
            submission.notes.push_back("more than " + std::to_string(limits.members) +
                                       " members; the rest is not read");
            break;
        }
        ++submission.members;
        const char* name = archive_entry_pathname(entry);
        std::string memberPath = name != nullptr ? name : "";
        if (auto reason = refusal(entry, memberPath, limits)) {
            refuse(submission, memberPath, *reason);
            continue;
        }
        std::string data;
        ReadStatus read = readData(handle, limits.fileSize, data);
        if (read == ReadStatus::Broken) {
            submission.problem = "corrupt archive: " + reader.error();
            return submission;
        }
        if (read == ReadStatus::TooLarge) {
            refuse(submission, memberPath,
                   "larger than " + std::to_string(limits.fileSize) + " bytes");
            // The rest of this member's data needs no draining, as reading the next header skips
            // it.
            continue;
        }
        take(submission, memberPath, std::move(data));
    }
    submission.readable = true;
    return submission;
}
