/*
 * Turns the packed archive into the file that is sent: its bytes go into a temporary file,
 * sha256sum digests that file, and a rename gives it the name built from the digest. The digest is
 * taken from the copy and not from the archive, so it describes the bytes handed in even if the
 * archive changes meanwhile. A failure on the way returns a problem with an empty name and digest,
 * and the destructor of TemporaryFile then deletes what was written.
 */
#include "HandInCopy.h"

#include "ArchiveName.h"
#include "ChildProcess.h"
#include "FileDescriptor.h"
#include "RetryOnInterrupt.h"
#include "WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t digestLength = 64;

// A file being written under a temporary name, removed unless it is kept.
class TemporaryFile {
  public:
    TemporaryFile() : descriptor(mkostemp(path.data(), O_CLOEXEC)) {}
    ~TemporaryFile() {
        if (descriptor >= 0) close(descriptor);
        if (descriptor >= 0 && !kept) unlink(path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int get() const { return descriptor; }
    const std::string& name() const { return path; }
    void keep() { kept = true; }

  private:
    // Must stay declared before `descriptor`: members are initialised in this order, and mkostemp
    // replaces the six X's in this string with the name it chose.
    std::string path = ".submit-XXXXXX";
    int descriptor;
    bool kept = false;
};

// Copies everything from one descriptor to the other; the error number, or 0.
int copyAll(int from, int to) {
    char buffer[65536];
    for (;;) {
        ssize_t count = retryOnInterrupt([&] { return read(from, buffer, sizeof buffer); });
        if (count < 0) return errno;
        if (count == 0) return 0;
        if (!writeAll(to, {buffer, static_cast<std::size_t>(count)})) return errno;
    }
}

bool isDigest(const std::string& text) {
    // Only the first 64 characters are checked, because sha256sum prints a file name after the
    // digits. Upper-case digits do not pass.
    return text.size() >= digestLength &&
           std::all_of(text.begin(), text.begin() + digestLength,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

HandInCopy failure(const std::string& problem) { return {"", "", problem}; }

std::string withError(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

}  // namespace

HandInCopy makeHandInCopy(const std::string& archivePath, const std::string& baseName) {
    FileDescriptor archive(open(archivePath.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (archive.get() < 0 || fstat(archive.get(), &status) != 0) {
        return failure(withError("cannot read " + archivePath, errno));
    }
    TemporaryFile copy;
    if (copy.get() < 0) return failure(withError("cannot copy " + archivePath, errno));
    int error = copyAll(archive.get(), copy.get());
    // mkostemp creates the file as 0600, so the archive's own permission bits are put on it. The
    // offset stands at the end after copying; without the seek sha256sum would start there and
    // digest no bytes.
    if (error == 0 && (fchmod(copy.get(), status.st_mode & 0777) != 0 || fsync(copy.get()) != 0 ||
                       lseek(copy.get(), 0, SEEK_SET) != 0)) {
        error = errno;
    }
    if (error != 0) return failure(withError("cannot copy " + archivePath, error));

    CapturedRun sum = runCapturing({"sha256sum"}, copy.get(), 128);
    if (!sum.end.exitedWithZero() || !isDigest(sum.out)) {
        std::string why = sum.end.exitedWithZero() ? "sha256sum printed no digest"
                                                   : describe(sum.end, "sha256sum");
        return failure("cannot compute the SHA-256 of " + archivePath + ": " + why);
    }
    std::string digest = sum.out.substr(0, digestLength);
    std::string name = handInName(baseName, digest);
    if (std::rename(copy.name().c_str(), name.c_str()) != 0) {
        return failure(withError("cannot name the copy of " + archivePath + " " + name, errno));
    }
    // The old name is gone after the rename, so the destructor must no longer unlink it.
    copy.keep();
    return {name, digest, ""};
}
