#include "Grading.h"

#include "ArchivioMusicale.h"
#include "Bounded.h"
#include "ExamineeHost.h"
#include "Feedback.h"
#include "GradingSandbox.h"
#include "LimitedRun.h"
#include "ScratchFiles.h"
#include "ServingHost.h"
#include "Sha256.h"
#include "Solution.h"
#include "SubmissionArchive.h"
#include "Tester.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

const char* const examineeSource = "ArchivioMusicale.cpp";
// The kit's headers always replace the submitted ones: the examinee's class
// and the album are the kit's, not the examinee's to change.
const char* const kitHeaders[] = {"ArchivioMusicale.h", "Album.h"};

// The compiler's messages kept for the pages: enough for the first errors.
constexpr std::size_t keptCompilerBytes = 16 * 1024;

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

const BuildStep compileStep{builds::compileError, {"error"}, false};
const BuildStep linkStep{
    builds::linkError, {"undefined reference", "multiple definition", "error"}, true};

// Why a build step that did not exit 0 failed, for the notes.
std::string buildFailure(const RunResult& run, int wallSeconds, const BuildStep& step) {
    if (run.timedOut) return "stopped after " + std::to_string(wallSeconds) + " s";
    if (run.signal != 0) return "ended by " + signalName(run.signal);
    for (auto marker : step.markers) {
        if (auto line = firstLineWith(run.err + run.out, marker, step.fromMarker)) return *line;
    }
    return "exit status " + std::to_string(run.exitCode);
}

class SubmissionBuild {
  public:
    SubmissionBuild(const fs::path& scratchFolder, const GradingSettings& gradingSettings,
                    Grade& gradeToFill)
        : scratch(scratchFolder), settings(gradingSettings), grade(gradeToFill) {}

    // Lays out the sources, compiles and links; true when the host exists.
    bool build(const Submission& submission) {
        layOut(submission);
        // Relative paths keep the messages the same from one run to the next.
        std::vector<std::string> arguments = examineeCompileOptions();
        arguments.insert(arguments.end(),
                         {"-pipe", "-I", "build", "-c", std::string("build/") + examineeSource,
                          "-o", "out/ArchivioMusicale.o"});
        if (!run(compileStep, arguments)) return false;
        // The submission is linked with the host's request loop alone, and
        // statically, so that the host's view needs to hold nothing but it.
        if (!run(linkStep, {"-static", "-pipe", "out/ArchivioMusicale.o", "/kit/libkit-host.a",
                            "-o", "out/host"})) {
            return false;
        }
        jailHost(scratch.string());
        grade.build = builds::built;
        return true;
    }

  private:
    void layOut(const Submission& submission) {
        fs::path sources = scratch / "build";
        fs::create_directory(sources);
        fs::permissions(sources, fs::perms(0755));
        for (const auto& [name, text] : submission.sources) writeReadable(sources / name, text);
        for (const char* header : kitHeaders) {
            std::string kitText = readWhole(fs::path(settings.kit) / header);
            auto submitted = submission.sources.find(header);
            if (submitted != submission.sources.end() && submitted->second != kitText) {
                grade.notes.push_back(std::string("build/") + header +
                                      " differs from the kit's; the kit's is used");
            }
            writeReadable(sources / header, kitText);
        }
        makeOutputFolder(scratch.string(), settings.identity);
    }

    bool run(const BuildStep& step, const std::vector<std::string>& arguments) {
        SandboxedProgram compiler = compilerProgram(settings, scratch.string(), arguments);
        RunResult result = runLimited(compiler);
        endProcessesOf(settings.identity);
        if (!result.ran) {
            throw std::runtime_error("cannot sandbox the compiler: " + firstLine(result.err));
        }
        std::string messages = result.err + result.out;
        grade.compilerMessages = bounded(grade.compilerMessages + messages, keptCompilerBytes);
        if (!result.timedOut && result.signal == 0 && result.exitCode == 0) return true;
        grade.build = step.failure;
        std::string why = buildFailure(result, compiler.limits.wallSeconds, step);
        grade.notes.push_back(bounded(std::string(step.failure) + ": " + why, keptBytes, 1));
        return false;
    }

    fs::path scratch;
    const GradingSettings& settings;
    Grade& grade;
};

// The harness runs here, beside the reference, exactly as in the test
// program; only the examinee's queries are answered by the host.
int runHarness(int test, ExamineeHost& host) {
    ServingHost serving(host);
    ArchivioMusicale student;
    Solution solution;
    Tester tester(student, solution);
    return tester.executeTest(test, 0);
}

// The verdict of one test: the harness's, unless the host stopped answering.
TestResult judge(int verdict, const HostEnd& end, int test, const Limits& limits,
                 std::vector<std::string>& notes) {
    if (end.unsandboxed) throw std::runtime_error(unsandboxedReason(end));
    std::string which = "test " + std::to_string(test) + ": ";
    if (end.waited) {
        notes.push_back(which + "stopped after " + std::to_string(limits.wallSeconds) +
                        " s on the clock, before it had used its " +
                        std::to_string(limits.processorSeconds) +
                        " s of CPU time (it waits for something)");
    }
    if (end.timedOut || end.signal == SIGXCPU) return {Verdict::Timeout, 0};
    if (end.signal != 0) return {Verdict::Crash, end.signal};
    if (end.protocolError) {
        notes.push_back(which + "protocol error");
        return {Verdict::Fail, 0};
    }
    if (end.exitCode >= 0) {
        notes.push_back(which + "the submission ended its process with exit status " +
                        std::to_string(end.exitCode));
        return {Verdict::Fail, 0};
    }
    return {verdict == 1 ? Verdict::Pass : Verdict::Fail, 0};
}

void runTests(const fs::path& scratch, const GradingSettings& settings, Grade& grade) {
    SandboxedProgram program = hostProgram(settings, scratch.string());
    std::vector<FailedCompare> failures;
    for (int test = 1; test <= static_cast<int>(grade.tests.size()); ++test) {
        TestResult& result = grade.tests[static_cast<std::size_t>(test - 1)];
        {
            // One host serves one whole test, as one process does in the test program.
            ExamineeHost host(program);
            int verdict = runHarness(test, host);
            result = judge(verdict, host.end(), test, program.limits, grade.notes);
            if (result.outcome != Verdict::Pass) {
                failures.push_back(
                    {test, host.lastAsked(), host.lastReply(), host.end(), program.limits});
            }
        }
        endProcessesOf(settings.identity);
        if (result.outcome == Verdict::Pass) ++grade.passed;
    }
    if (!settings.feedback) {
        for (const auto& failure : failures)
            grade.feedback.push_back(describeFailedCompare(failure));
        return;
    }
    auto budgetEnd =
        std::chrono::steady_clock::now() + std::chrono::seconds(settings.feedbackSeconds);
    for (const auto& failure : failures) {
        grade.feedback.push_back(explainFailedCompare(failure, program, budgetEnd));
        endProcessesOf(settings.identity);
    }
}

bool isKitHeader(const std::string& name) {
    return std::find(std::begin(kitHeaders), std::end(kitHeaders), name) != std::end(kitHeaders);
}

// Copies of one source share it, whatever their archives' signatures and
// dates. Each file is named and its length given, so no two sets of files
// run together into the same bytes.
std::string sourceDigest(const Submission& submission) {
    std::string files;
    for (const auto& [name, text] : submission.sources) {
        if (isKitHeader(name)) continue;
        files += name + '\0' + std::to_string(text.size()) + '\0' + text;
    }
    return sha256Hex(files);
}

}  // namespace

const std::vector<std::string>& examineeCompileOptions() {
    // KIT_EXAMINEE_OPTIONS: the build's list of them, each a string and a comma.
    static const std::vector<std::string> options{"-std=c++17", "-Wall", "-Wextra",
                                                  KIT_EXAMINEE_OPTIONS};
    return options;
}

Grade gradeSubmission(const std::string& archivePath, const std::string& scratch,
                      const GradingSettings& settings) {
    Grade grade;
    grade.archive = fs::path(archivePath).filename().string();
    grade.sha256 = sha256OfFile(archivePath).value_or("");
    Submission submission = readSubmission(archivePath);
    grade.notes = submission.notes;
    if (!submission.readable) {
        grade.build = builds::unreadableArchive;
        grade.notes.push_back(submission.problem);
        return grade;
    }
    if (submission.members == 0) {
        grade.build = builds::noSource;
        grade.notes.push_back("empty archive");
        return grade;
    }
    if (submission.signature) {
        grade.signature = bounded(firstLine(*submission.signature), keptBytes, 1);
        if (isBlankSignature(grade.signature)) {
            grade.notes.push_back("empty signature");
        }
    } else {
        grade.notes.push_back("no signature");
    }
    if (submission.sources.count(examineeSource) == 0) {
        grade.build = builds::noSource;
        grade.notes.push_back(std::string("no build/") + examineeSource);
        return grade;
    }
    grade.sourceDigest = sourceDigest(submission);
    if (settings.keepSource) grade.source = submission.sources.at(examineeSource);
    if (!SubmissionBuild(scratch, settings, grade).build(submission)) return grade;
    runTests(scratch, settings, grade);
    return grade;
}
