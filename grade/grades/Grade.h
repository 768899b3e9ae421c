// What the judge finds of one submission and everything after it reads: its
// grade, each test's result and what a student can learn from a failure. It
// says nothing of how a grade was found, so that the pages never see the
// sandbox.
#pragma once

#include "Album.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

enum class Verdict { Pass, Fail, Timeout, Crash, NotBuilt };

struct TestResult {
    Verdict outcome = Verdict::NotBuilt;
    // The signal of a crash.
    int signal = 0;
};

// How a failed test failed, spelled as the pages show it; a crash is
// "crash (SIGSEGV)", a host that ended itself "exit status 3".
namespace failureKinds {
constexpr const char* differentResults = "different results";
constexpr const char* changedList = "changed list";
constexpr const char* exception = "exception";
constexpr const char* timeout = "timeout";
constexpr const char* protocolError = "protocol error";
}  // namespace failureKinds

// How one test failed, and what a student can learn from it.
struct TestFeedback {
    int test = 0;  // 1 to 4
    // One of failureKinds, "crash (SIGSEGV)" or "exit status 3".
    std::string kind;
    // The exception's message, or how the host ended; may be empty.
    std::string detail;
    // The smallest failing list, both answers on it and the lines to paste into a scratch main,
    // as out/explain prints them; empty when there is none.
    std::string explanation;
    // The time budget ran out first: the list shown may not be the smallest.
    bool mayNotBeSmallest = false;
    // Both answers on the list where the failure was seen: the failing
    // compare's, or the smallest list when one was found. The submission's
    // only when its query returned.
    std::optional<int> submissionResult;
    int referenceResult = 0;
    // The smallest failing list, when the reducer found one (for feedback pages).
    std::optional<std::vector<Album>> smallest;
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
    // The later hand-in of the same student that replaces this one; empty
    // when none does.
    std::string supersededBy;
    // When the hand-in arrived (its file's time); nothing when unknown.
    std::optional<std::chrono::system_clock::time_point> handedIn;
    // How long after the deadline it arrived; nothing when on time.
    std::optional<std::chrono::nanoseconds> late;
    // Late, and late hand-ins are not accepted: it stands for nobody.
    bool lateRefused = false;
    // With a roster: the student it belongs to (ID number and name), and how
    // it was matched ("id", "names", "unmatched" or "ambiguous"); all empty
    // without one.
    std::string studentId;
    std::string studentName;
    std::string matched;
    // The mark of the tests passed.
    std::string mark;
    // What the compiler and the linker wrote.
    std::string compilerMessages;
    // The SHA-256 of the examinee's own files (every build/ file but the
    // kit's headers): the same for all copies of one source, whatever their
    // signatures. Empty when there is no source.
    std::string sourceDigest;
    // One for each failed test of a built submission, in test order; the
    // smallest list and the explanation only when feedback pages are made.
    std::vector<TestFeedback> feedback;
    // The submitted build/ArchivioMusicale.cpp, kept when the submissions are
    // to be compared with one another; none when the archive holds none.
    std::optional<std::string> source;
};

// "SIGSEGV" for 11: the signal's name as the kernel's headers give it.
std::string signalName(int number);

// "pass", "fail", "timeout", "crash (SIGSEGV)" or "not built".
std::string describe(const TestResult& result);

// Whether the grade stands for its student: no later hand-in supersedes it,
// and it is not late past what is accepted.
bool stands(const Grade& grade);

// An empty signature, or one of blanks alone, names no one.
bool isBlankSignature(const std::string& signature);
