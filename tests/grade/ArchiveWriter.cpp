/*
 * Writes a gzip-compressed tar file through libarchive. writeArchive opens the output, then for
 * each member lets describe fill a fresh entry, writes that entry's header and, for a regular file
 * with content, the bytes after it. Two small owner classes hold the libarchive objects, so they
 * are freed even when an exception leaves the function.
 */
#include "ArchiveWriter.h"

#include <archive.h>
#include <archive_entry.h>
#include <stdexcept>
#include <sys/sysmacros.h>

namespace {

// Not copyable, because a second copy would free the same writer again.
class ArchiveHandle {
  public:
    ArchiveHandle() : handle(archive_write_new()) {}
    ~ArchiveHandle() { archive_write_free(handle); }
    ArchiveHandle(const ArchiveHandle&) = delete;
    ArchiveHandle& operator=(const ArchiveHandle&) = delete;
    archive* get() { return handle; }

  private:
    archive* handle;
};

class EntryHandle {
  public:
    EntryHandle() : handle(archive_entry_new()) {}
    ~EntryHandle() { archive_entry_free(handle); }
    EntryHandle(const EntryHandle&) = delete;
    EntryHandle& operator=(const EntryHandle&) = delete;
    archive_entry* get() { return handle; }

  private:
    archive_entry* handle;
};

void describe(archive_entry* entry, const Member& member) {
    archive_entry_set_pathname(entry, member.path.c_str());
    archive_entry_set_perm(entry, 0644);
    // The size in the header tells a reader how many bytes follow it. Only a File has any, so the
    // other types keep this zero.
    archive_entry_set_size(entry, 0);
    switch (member.type) {
        case Member::Type::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_size(entry, static_cast<la_int64_t>(member.content.size()));
            break;
        case Member::Type::Directory:
            archive_entry_set_filetype(entry, AE_IFDIR);
            break;
        case Member::Type::SymbolicLink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, member.target.c_str());
            break;
        case Member::Type::HardLink:
            // A hard link has no file type of its own: it is a regular file whose hardlink field
            // is set.
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, member.target.c_str());
            break;
        case Member::Type::Device:
            archive_entry_set_filetype(entry, AE_IFCHR);
            archive_entry_set_rdev(entry, makedev(1, 3));
            break;
        case Member::Type::Fifo:
            archive_entry_set_filetype(entry, AE_IFIFO);
            break;
    }
}

}  // namespace

void writeArchive(const std::string& path, const std::vector<Member>& members) {
    ArchiveHandle writer;
    archive* handle = writer.get();
    archive_write_add_filter_gzip(handle);
    archive_write_set_format_pax_restricted(handle);
    if (archive_write_open_filename(handle, path.c_str()) != ARCHIVE_OK) {
        throw std::runtime_error("cannot write " + path);
    }
    for (const auto& member : members) {
        EntryHandle entry;
        describe(entry.get(), member);
        if (archive_write_header(handle, entry.get()) != ARCHIVE_OK) {
            throw std::runtime_error("cannot add " + member.path + " to " + path);
        }
        if (member.type == Member::Type::File && !member.content.empty()) {
            archive_write_data(handle, member.content.data(), member.content.size());
        }
    }
    // Closing writes out what is still buffered, so a late write error can first appear here. The
    // destructor could not report it.
    if (archive_write_close(handle) != ARCHIVE_OK) throw std::runtime_error("cannot close " + path);
}
