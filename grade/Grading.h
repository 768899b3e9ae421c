// Grades one submission: reads its archive, builds the examinee's source with
// the kit's own headers into a host program in a scratch folder, and runs
// each test with the harness here and the examinee's queries in a sandboxed
// host, so that nothing the submission does decides or costs more than one
// test.
#pragma once

#include "LimitedRun.h"

#include <array>
#include <string>
#include <vector>

enum class Outcome { Pass, Fail, Timeout, Crash, NotBuilt };

struct TestResult {
    Outcome outcome = Outcome::NotBuilt;
    // The signal of a crash.
    int signal = 0;
};

struct Grade {
    // The archive's file name, without its folder.
    std::string archive;
    std::string signature;
    // "built", "compile error", "link error", "no source" or "unreadable archive".
    std::string build;
    std::array<TestResult, 4> tests;
    int passed = 0;
    std::vector<std::string> notes;
    // What the compiler and the linker wrote.
    std::string compilerMessages;
};

struct GradingSettings {
    // The g++ to build with, as a path.
    std::string compiler;
    // A folder the submission's user can read, holding the kit's
    // ArchivioMusicale.h, Album.h and the host's libkit-host.a.
    std::string kit;
    int timeoutSeconds = 10;
    Identity identity;
};

// "pass", "fail", "timeout", "crash (SIGSEGV)" or "not built".
std::string describe(const TestResult& result);

// Grades the archive at `archivePath`, building in the empty folder `scratch`.
Grade gradeSubmission(const std::string& archivePath, const std::string& scratch,
                      const GradingSettings& settings);
