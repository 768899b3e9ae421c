#include "SourceCheck.h"

#include "ChildProcess.h"

#include <sys/stat.h>
#include <sys/wait.h>

const char* const checkedSource = "build/ArchivioMusicale.cpp";

namespace {

// The status with which g++ reports errors in the source; others stand for a
// compiler that failed for reasons of its own.
constexpr int sourceErrorStatus = 1;

}  // namespace

SourceCheck checkSource(std::chrono::seconds limit) {
    struct stat status {};
    if (stat(checkedSource, &status) != 0 || !S_ISREG(status.st_mode)) return SourceCheck::Unknown;
    ProgramEnd end = runSilentlyWithin(
        {"g++", "-std=c++17", "-fsyntax-only", "-Ibuild", "-Iarchive", checkedSource},
        limit);
    if (end.kind != ProgramEnd::Kind::Ended || !WIFEXITED(end.waitStatus)) {
        return SourceCheck::Unknown;
    }
    if (WEXITSTATUS(end.waitStatus) == 0) return SourceCheck::Compiles;
    if (WEXITSTATUS(end.waitStatus) == sourceErrorStatus) return SourceCheck::DoesNotCompile;
    return SourceCheck::Unknown;
}
