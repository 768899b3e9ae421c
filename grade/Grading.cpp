/*
 * Grades one submission in order: hashes and reads the archive, builds a program from the
 * submitted source and the kit, then runs that program once a test. gradeSubmission creates one
 * Grade and passes it by reference to SubmissionBuild and runTests, which fill in the outcome,
 * notes, messages and results. An early return leaves the tests at their starting value, which
 * describe() spells "not built". Compiler, linker and tests go through runLimited under
 * settings.identity, and endProcessesOf follows each run before its result is used.
 */
#include "Grading.h"

#include "Sha256.h"
#include "SubmissionArchive.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const examineeSource = "ArchivioMusicale.cpp";
// The kit's headers always replace the submitted ones: the examinee's class
// and the album are the kit's, not the examinee's to change.
const char* const kitHeaders[] = {"ArchivioMusicale.h", "Album.h"};

// Compiling is not the examinee's code running, but it reads what the
// examinee wrote; it gets room for the compiler's own processes.
Limits compileLimits(const Identity& identity) {
    Limits limits;
    limits.wallSeconds = 120;
    limits.cpuSeconds = 120;
    limits.addressSpace = rlim_t{4} << 30;
    limits.fileSize = rlim_t{256} << 20;
    // The limit counts the processes a whole user owns, so it is set only for a separate grading
    // user; under the grader's own identity, processes unrelated to the build would use it up.
    limits.processes = identity.switchUser ? 16 : 0;
    return limits;
}

Limits testLimits(int timeoutSeconds) {
    Limits limits;
    limits.wallSeconds = timeoutSeconds;
    // One second more than the wall clock: with a timeout of 10 the CPU limit is 11, so a single
    // busy thread meets the wall clock first. Several threads together can reach the CPU limit
    // earlier, which judge also counts as a timeout.
    limits.cpuSeconds = static_cast<rlim_t>(timeoutSeconds) + 1;
    limits.processes = 4;
    return limits;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& text) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
    // The inner block has closed the file by now. Setting the mode explicitly makes it independent
    // of the umask, so a separate grading user can read the file but not write to it.
    fs::permissions(path, fs::perms(0644));
}

std::string firstLine(const std::string& text) {
    std::string line = text.substr(0, text.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The first line of the messages that holds the marker, from the marker on
// when `fromMarker` (the linker's prefix names only scratch files and offsets).
std::optional<std::string> firstLineWith(const std::string& text, std::string_view marker,
                                         bool fromMarker) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t at = line.find(marker);
        if (at != std::string::npos) return fromMarker ? line.substr(at) : line;
    }
    return std::nullopt;
}

struct BuildStep {
    const char* failure;
    // What marks the line of the messages that says why.
    std::initializer_list<std::string_view> markers;
    bool fromMarker;
};

const BuildStep compileStep{"compile error", {"error"}, false};
// The markers go from specific to general, and buildFailure searches the whole text for one before
// trying the next, so an "undefined reference" line is quoted even when a line with only "error"
// stands above it.
const BuildStep linkStep{
    "link error", {"undefined reference", "multiple definition", "error"}, true};

std::string signalName(int number) {
    const char* abbreviation = sigabbrev_np(number);
    if (abbreviation == nullptr) return "signal " + std::to_string(number);
    return std::string("SIG") + abbreviation;
}

// Why a build step that did not exit 0 failed, for the notes.
std::string buildFailure(const RunResult& run, int wallSeconds, const BuildStep& step) {
    if (run.timedOut) return "stopped after " + std::to_string(wallSeconds) + " s";
    if (run.signal != 0) return "ended by " + signalName(run.signal);
    for (auto marker : step.markers) {
        if (auto line = firstLineWith(run.err + run.out, marker, step.fromMarker)) return *line;
    }
    return "exit status " + std::to_string(run.exitCode);
}

// Builds one submission in `scratch`. The settings and the grade are held by reference, so both
// must outlive the object; gradeSubmission uses it as a temporary for a single build() call.
class SubmissionBuild {
  public:
    SubmissionBuild(const fs::path& scratchFolder, const GradingSettings& gradingSettings,
                    Grade& gradeToFill)
        : scratch(scratchFolder), settings(gradingSettings), grade(gradeToFill) {}

    // Lays out the sources, compiles and links; true when out/main exists.
    bool build(const Submission& submission) {
        layOut(submission);
        Limits limits = compileLimits(settings.identity);
        // Relative paths keep the messages the same from one run to the next.
        if (!run(compileStep, limits,
                 {"-std=c++17", "-Wall", "-Wextra", "-pipe", "-I", "build", "-c",
                  std::string("build/") + examineeSource, "-o", "out/ArchivioMusicale.o"})) {
            return false;
        }
        // runLimited starts g++ in scratch, so the library's path must be relative to that folder
        // and not to the grader's own.
        fs::path library = fs::relative(fs::path(settings.kit) / "libkit.a", scratch);
        if (!run(linkStep, limits,
                 {"-pipe", "out/ArchivioMusicale.o", library.string(), "-o", "out/main"})) {
            return false;
        }
        // The tests run a copy that only the grader can change.
        fs::copy_file(scratch / "out" / "main", scratch / "main");
        fs::permissions(scratch / "main", fs::perms(0755));
        grade.build = "built";
        return true;
    }

  private:
    // Writes the submitted sources first and the kit's headers after them, so a submitted file
    // with a kit header's name is overwritten. With mode 0755 the folder can be read by a separate
    // grading user, who cannot add files to it.
    void layOut(const Submission& submission) {
        fs::path sources = scratch / "build";
        fs::create_directory(sources);
        fs::permissions(sources, fs::perms(0755));
        for (const auto& [name, text] : submission.sources) writeFile(sources / name, text);
        for (const char* header : kitHeaders) {
            std::string kitText = readFile(fs::path(settings.kit) / header);
            auto submitted = submission.sources.find(header);
            // A submission without this header, or with an identical copy, gets no note; only a
            // differing copy does.
            if (submitted != submission.sources.end() && submitted->second != kitText) {
                grade.notes.push_back(std::string("build/") + header +
                                      " differs from the kit's; the kit's is used");
            }
            writeFile(sources / header, kitText);
        }
        fs::path output = scratch / "out";
        fs::create_directory(output);
        // g++ writes its object file and the program here as settings.identity, so a switched user
        // must own the folder. Mode 0700 then shuts out other ordinary users.
        fs::permissions(output, fs::perms(0700));
        if (settings.identity.switchUser &&
            chown(output.c_str(), settings.identity.uid, settings.identity.gid) != 0) {
            throw std::runtime_error("cannot hand " + output.string() + " to the grading user");
        }
    }

    bool run(const BuildStep& step, const Limits& limits, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "g++");
        RunResult result =
            runLimited(settings.compiler, arguments, scratch.string(), limits, settings.identity);
        // With a separate user, processes the step left behind end here, before build() goes on to
        // use the files in out.
        endProcessesOf(settings.identity);
        grade.compilerMessages += result.err + result.out;
        if (!result.timedOut && result.signal == 0 && result.exitCode == 0) return true;
        grade.build = step.failure;
        grade.notes.push_back(std::string(step.failure) + ": " +
                              buildFailure(result, limits.wallSeconds, step));
        return false;
    }

    fs::path scratch;
    const GradingSettings& settings;
    Grade& grade;
};

bool endsWith(const std::string& text, std::string_view tail) {
    // The lengths are compared first because sizes are unsigned: for a tail longer than the text
    // the subtraction would wrap round to a huge position.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail.data(), tail.size()) == 0;
}

// The runner writes "TEST: " first and its verdict digit last; whatever the
// examinee's code printed lies between them.
TestResult judge(const RunResult& run, int test, std::vector<std::string>& notes) {
    std::string which = "test " + std::to_string(test) + ": ";
    // SIGXCPU, the signal for spent CPU time, is tested ahead of other signals; otherwise a run
    // over its CPU limit would be judged a crash.
    if (run.timedOut || run.signal == SIGXCPU) return {Outcome::Timeout, 0};
    if (run.signal != 0) return {Outcome::Crash, run.signal};
    if (run.exitCode != 0) {
        notes.push_back(which + "exit status " + std::to_string(run.exitCode));
        return {Outcome::Fail, 0};
    }
    // Both ends must fit: "TEST: abc1\n" passes, "TEST: abc0\n" fails without a note, and "TEST:
    // abc" or "abc1\n" fails with "no verdict".
    bool labelled = run.out.rfind("TEST: ", 0) == 0;
    if (labelled && endsWith(run.out, "1\n")) return {Outcome::Pass, 0};
    if (!labelled || !endsWith(run.out, "0\n")) notes.push_back(which + "no verdict");
    return {Outcome::Fail, 0};
}

void runTests(const fs::path& scratch, const GradingSettings& settings, Grade& grade) {
    Limits limits = testLimits(settings.timeoutSeconds);
    std::string program = (scratch / "main").string();
    for (int test = 1; test <= static_cast<int>(grade.tests.size()); ++test) {
        RunResult run = runLimited(program, {"main", std::to_string(test)}, scratch.string(),
                                   limits, settings.identity);
        // Processes left by one test would otherwise count towards the next one's limit of 4 and
        // compete with it for time.
        endProcessesOf(settings.identity);
        TestResult& result = grade.tests[static_cast<std::size_t>(test - 1)];
        result = judge(run, test, grade.notes);
        if (result.outcome == Outcome::Pass) ++grade.passed;
    }
}

}  // namespace

std::string describe(const TestResult& result) {
    switch (result.outcome) {
        case Outcome::Pass:
            return "pass";
        case Outcome::Fail:
            return "fail";
        case Outcome::Timeout:
            return "timeout";
        case Outcome::Crash:
            return "crash (" + signalName(result.signal) + ")";
        case Outcome::NotBuilt:
            break;
    }
    return "not built";
}

Grade gradeSubmission(const std::string& archivePath, const std::string& scratch,
                      const GradingSettings& settings) {
    Grade grade;
    grade.archive = fs::path(archivePath).filename().string();
    grade.sha256 = sha256OfFile(archivePath).value_or("");
    Submission submission = readSubmission(archivePath);
    // This assignment replaces the whole list, so it must come before the first push_back on
    // grade.notes.
    grade.notes = submission.notes;
    if (!submission.readable) {
        grade.build = "unreadable archive";
        grade.notes.push_back(submission.problem);
        return grade;
    }
    if (submission.members == 0) {
        grade.build = "no source";
        grade.notes.push_back("empty archive");
        return grade;
    }
    if (submission.signature) {
        grade.signature = firstLine(*submission.signature);
    } else {
        grade.notes.push_back("no signature");
    }
    if (submission.sources.count(examineeSource) == 0) {
        grade.build = "no source";
        grade.notes.push_back(std::string("no build/") + examineeSource);
        return grade;
    }
    if (!SubmissionBuild(scratch, settings, grade).build(submission)) return grade;
    runTests(scratch, settings, grade);
    return grade;
}
