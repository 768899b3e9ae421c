#include "SubmissionArchive.h"

#include "Bounded.h"
#include "StopRequest.h"

#include <archive.h>
#include <archive_entry.h>
#include <climits>
#include <filesystem>
#include <string_view>

namespace {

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
    // The library's words may quote a member's name.
    std::string error() {
        const char* text = archive_error_string(handle);
        return bounded(text != nullptr ? text : "unknown error", keptBytes, 1);
    }

  private:
    archive* handle;
};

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
    return endsWith(name, ".cpp") || endsWith(name, ".h");
}

// Why the member is not taken, or nothing when it is.
std::optional<std::string> refusal(archive_entry* entry, std::string_view path,
                                   const ArchiveLimits& limits) {
    if (path.empty()) return "no name";
    if (path.front() == '/') return "absolute path";
    if (hasParentComponent(path)) return "path with ..";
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
    // No file system would take it: build/ holds it under this name.
    if (path.size() - std::string_view("build/").size() > NAME_MAX) {
        return "a name longer than " + std::to_string(NAME_MAX) + " bytes";
    }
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
        if (data.size() > limit) return ReadStatus::TooLarge;
    }
}

// Keeps the notes within their limit as they come, and counts the rest.
class Notes {
  public:
    Notes(Submission& into, const ArchiveLimits& archiveLimits)
        : submission(into), limits(archiveLimits) {}

    void add(std::string note) {
        if (submission.notes.size() < limits.notes) {
            submission.notes.push_back(std::move(note));
        } else {
            ++leftOut;
        }
    }
    // A member's name as a note quotes it.
    std::string name(std::string_view path) const { return bounded(path, limits.nameBytes, 1); }
    void refuse(std::string_view path, const std::string& reason) {
        if (submission.notes.size() >= limits.notes) {
            ++leftOut;
            return;
        }
        add("refused " + name(path) + ": " + reason);
    }
    void finish() {
        if (leftOut == 0) return;
        submission.notes.push_back("and " + std::to_string(leftOut) +
                                   " more notes on the archive's members");
    }

  private:
    Submission& submission;
    const ArchiveLimits& limits;
    std::size_t leftOut = 0;
};

// A taken member's name is a source's or the signature's: short, as the
// refusals made sure.
void take(Submission& submission, Notes& notes, const std::string& path, std::string data) {
    bool duplicate = path == "signature" ? submission.signature.has_value()
                                         : submission.sources.count(path.substr(6)) != 0;
    if (duplicate) notes.add(path + " appears twice; the last one is used");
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
    Notes notes(submission, limits);
    archive_entry* entry = nullptr;
    for (;;) {
        int status = archive_read_next_header(handle, &entry);
        if (status == ARCHIVE_EOF) break;
        if (status < ARCHIVE_WARN) {
            submission.problem = "corrupt archive: " + reader.error();
            notes.finish();
            return submission;
        }
        // A grader being stopped reads no further; the grade is never shown.
        if (stopRequested()) {
            submission.problem = "the grader is stopping";
            notes.finish();
            return submission;
        }
        if (submission.members == limits.members) {
            notes.add("more than " + std::to_string(limits.members) +
                      " members; the rest is not read");
            break;
        }
        ++submission.members;
        // The library's own copy, as long as the archive made it: only a
        // bounded prefix of it is ever copied.
        const char* name = archive_entry_pathname(entry);
        std::string_view memberPath = name != nullptr ? name : "";
        if (auto reason = refusal(entry, memberPath, limits)) {
            notes.refuse(memberPath, *reason);
            continue;
        }
        std::string data;
        ReadStatus read = readData(handle, limits.fileSize, data);
        if (read == ReadStatus::Broken) {
            submission.problem = "corrupt archive: " + reader.error();
            notes.finish();
            return submission;
        }
        if (read == ReadStatus::TooLarge) {
            notes.refuse(memberPath, "larger than " + std::to_string(limits.fileSize) + " bytes");
            continue;
        }
        take(submission, notes, std::string(memberPath), std::move(data));
    }
    notes.finish();
    submission.readable = true;
    return submission;
}
