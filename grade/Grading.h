// Grades one submission: reads its archive, builds the examinee's source with
// the kit's own headers into a host program in a scratch folder, and runs
// each test with the harness here and the examinee's queries in a sandboxed
// host, so that nothing the submission does decides or costs more than one
// test.
#pragma once

#include "ChildLimits.h"

#include <array>
#include <string>
#include <vector>

enum class Verdict { Pass, Fail, Timeout, Crash, NotBuilt };

struct TestResult {
    Verdict outcome = Verdict::NotBuilt;
    // The signal of a crash.
    int signal = 0;
};

// What a student can learn from one failed test.
struct TestFeedback {
    int test = 0;  // 1 to 4
    // "different results", "changed list", "exception", "crash (SIGSEGV)", "timeout",
    // "protocol error"
    std::string kind;
    // The exception's message, or how the host ended; may be empty.
    std::string detail;
    // The smallest failing list, both answers on it and the lines to paste into a scratch main,
    // as out/explain prints them; empty when there is none.
    std::string explanation;
    // The time budget ran out first: the list shown may not be the smallest.
    bool mayNotBeSmallest = false;
};

// What became of a submission's build, spelled as every report shows it.
namespace builds {
constexpr const char* built = "built";
constexpr const char* compileError = "compile error";
constexpr const char* linkError = "link error";
constexpr const char* noSource = "no source";
constexpr const char* unreadableArchive = "unreadable archive";
// Grading the archive itself went wrong; the notes say how.
constexpr const char* notGraded = "not graded";
}  // namespace builds

struct Grade {
    // The archive's file name, without its folder.
    std::string archive;
    // The archive file's SHA-256 in lower-case hex; empty when it cannot be read.
    std::string sha256;
    std::string signature;
    // One of builds.
    std::string build;
    std::array<TestResult, 4> tests;
    int passed = 0;
    std::vector<std::string> notes;
    // What the compiler and the linker wrote.
    std::string compilerMessages;
    // One for each failed test that could be explained, in test order.
    std::vector<TestFeedback> feedback;
};

struct GradingSettings {
    // The g++ to build with, as a path.
    std::string compiler;
    // A folder the submission's user can read, holding the kit's
    // ArchivioMusicale.h, Album.h and the host's libkit-host.a.
    std::string kit;
    int timeoutSeconds = 10;
    // The address space of each process of the compiler, and of a host:
    // shares of the machine's memory.
    rlim_t compilerBytes = rlim_t{4} << 30;
    rlim_t hostBytes = rlim_t{1} << 30;
    Identity identity;
    // Whether feedback pages are wanted, and the time the reductions of one
    // submission may take together.
    bool feedback = false;
    int feedbackSeconds = 30;
};

// "SIGSEGV" for 11: the signal's name as the kernel's headers give it.
std::string signalName(int number);

// "pass", "fail", "timeout", "crash (SIGSEGV)" or "not built".
std::string describe(const TestResult& result);

// Grades the archive at `archivePath`, building in the empty folder `scratch`.
Grade gradeSubmission(const std::string& archivePath, const std::string& scratch,
                      const GradingSettings& settings);
