/*
 * Unpacks a gzip-compressed tar into memory, one name and content pair per stored entry. The
 * reader moves forward only: each header is followed by its data, read to the end before the next
 * header is asked for. Failures at opening, at a header or within data become one exception type
 * naming the path, and the reader is freed on every way out.
 */
#include "TarMembers.h"

#include <archive.h>
#include <archive_entry.h>
#include <memory>
#include <stdexcept>

namespace {

struct ArchiveCloser {
    void operator()(archive* reader) const { archive_read_free(reader); }
};

std::runtime_error readError(archive* reader, const std::string& path) {
    const char* reason = archive_error_string(reader);
    return std::runtime_error("cannot read " + path + ": " + (reason ? reason : "unknown error"));
}

std::string memberContent(archive* reader, const std::string& path) {
    std::string content;
    char buffer[4096];
    la_ssize_t count = 0;
    while ((count = archive_read_data(reader, buffer, sizeof buffer)) > 0) {
        content.append(buffer, static_cast<std::size_t>(count));
    }
    // Zero marks the end of this member's data; a negative count is a failure, so a partial
    // content is never returned.
    if (count < 0) throw readError(reader, path);
    return content;
}

}  // namespace

std::vector<TarMember> readTarMembers(const std::string& path) {
    std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_format_tar(reader.get());
    if (archive_read_open_filename(reader.get(), path.c_str(), 10240) != ARCHIVE_OK) {
        throw readError(reader.get(), path);
    }
    std::vector<TarMember> members;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        members.push_back({archive_entry_pathname(entry), memberContent(reader.get(), path)});
    }
    // Only ARCHIVE_OK continues the loop, so even a header that yields ARCHIVE_WARN ends up here
    // as an error.
    if (status != ARCHIVE_EOF) throw readError(reader.get(), path);
    return members;
}
