#include "GradeFolder.h"

#include "Grading.h"
#include "GradingSandbox.h"
#include "GradingUsersLock.h"
#include "HandIns.h"
#include "Interruption.h"
#include "KitVersion.h"
#include "LimitedRun.h"
#include "MemoryPlan.h"
#include "NaturalOrder.h"
#include "Progress.h"
#include "Results.h"
#include "Sandbox.h"
#include "ScratchRoot.h"
#include "SimilarityReport.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <iostream>
#include <pwd.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Run as root, each parallel slot compiles and tests as a user of its own,
// with no account and no rights: a submission's processes can then neither
// signal nor count against another's, and all of them can be ended at once.
constexpr uid_t firstGradingUser = 60100;

std::vector<fs::path> archivesIn(const std::string& folder) {
    std::vector<fs::path> archives;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        bool named = name.size() > 7 && name.compare(name.size() - 7, 7, ".tar.gz") == 0;
        if (named && entry.is_regular_file()) archives.push_back(entry.path());
    }
    // s2 before s10: the order in which an examiner looks for a student.
    std::sort(archives.begin(), archives.end(), [](const fs::path& a, const fs::path& b) {
        return naturalLess(a.filename().string(), b.filename().string());
    });
    return archives;
}

// Copies the kit's headers and the host's library where every grading user
// can read them.
fs::path copyKit(const std::string& kit, const fs::path& root) {
    fs::path copy = root / "kit";
    fs::create_directory(copy);
    fs::permissions(copy, fs::perms(0755));
    std::vector<fs::path> files{fs::path(kit) / "build/ArchivioMusicale.h",
                                fs::path(kit) / "archive/Album.h", KIT_HOST_LIBRARY};
    for (const auto& from : files) {
        if (!fs::is_regular_file(from)) throw std::runtime_error("the kit has no " + from.string());
        fs::path to = copy / from.filename();
        fs::copy_file(from, to);
        fs::permissions(to, fs::perms(0644));
    }
    return copy;
}

// A submission's scratch folder is its grading user's alone: no other
// submission can list or read it.
void makeScratch(const fs::path& scratch, const Identity& identity) {
    fs::create_directory(scratch);
    fs::permissions(scratch, fs::perms(0700));
    if (identity.switchUser && chown(scratch.c_str(), identity.uid, identity.gid) != 0) {
        throw std::runtime_error("cannot hand " + scratch.string() + " to the grading user");
    }
}

// The grader never compiles or grades unsandboxed: without the walls it stops.
void requireSandbox(const GradingSettings& settings, const fs::path& root) {
    fs::path trial = root / "trial";
    makeScratch(trial, settings.identity);
    std::string problem = sandboxProblem(settings, trial.string());
    fs::remove_all(trial);
    if (problem.empty()) return;
    throw std::runtime_error("cannot sandbox the submissions (" + problem +
                             "); the grader needs bubblewrap (Debian: bubblewrap) and a kernel "
                             "that lets it create user namespaces");
}

// How many submissions are graded at once, and the memory of each, from the
// memory there is; fewer than --jobs asked for when it holds fewer.
MemoryPlan memoryPlan(int jobs) {
    std::uint64_t memory = availableMemory();
    MemoryPlan plan = planMemory(memory, jobs);
    if (plan.slots < jobs) {
        std::cerr << "grade: " << (memory >> 20) << " MiB of memory hold " << plan.slots
                  << " submissions graded at once; grading " << plan.slots
                  << " at a time instead of " << jobs << std::endl;
    }
    return plan;
}

std::vector<Identity> identities(int slots) {
    std::vector<Identity> slotIdentities(static_cast<std::size_t>(slots));
    if (geteuid() != 0) return slotIdentities;
    for (int slot = 0; slot < slots; ++slot) {
        uid_t id = firstGradingUser + static_cast<uid_t>(slot);
        if (getpwuid(id) != nullptr || getgrgid(id) != nullptr) {
            throw std::runtime_error("user or group " + std::to_string(id) +
                                     " exists; the grader runs submissions as ids " +
                                     std::to_string(firstGradingUser) + " onwards");
        }
        slotIdentities[static_cast<std::size_t>(slot)] = {true, id, id};
    }
    return slotIdentities;
}

Grade gradeSafely(const fs::path& archive, const fs::path& scratch,
                  const GradingSettings& settings) {
    try {
        makeScratch(scratch, settings.identity);
        Grade grade = gradeSubmission(archive.string(), scratch.string(), settings);
        fs::remove_all(scratch);
        return grade;
    } catch (const std::exception& error) {
        Grade grade;
        grade.archive = archive.filename().string();
        grade.build = builds::notGraded;
        grade.notes.push_back(std::string("grader error: ") + error.what());
        return grade;
    }
}

// `slots`: how many were graded at once, when the memory held fewer than asked.
RunFacts factsOf(const Options& options, const std::vector<Grade>& grades, int slots) {
    RunFacts run;
    run.kitVersion = kitVersion();
    run.timeoutSeconds = options.timeoutSeconds;
    run.compileOptions = examineeCompileOptions();
    run.jobs = slots;
    run.archivesRead = grades.size();
    run.archivesGraded = static_cast<std::size_t>(
        std::count_if(grades.begin(), grades.end(),
                      [](const Grade& grade) { return grade.build != builds::notGraded; }));
    if (!options.feedbackFolder.empty()) run.feedbackSeconds = options.feedbackSeconds;
    return run;
}

}  // namespace

int gradeFolder(const Options& options) {
    auto startedAt = std::chrono::system_clock::now();
    std::vector<fs::path> archives = archivesIn(options.folder);
    int wanted = std::max(1, std::min(options.jobs, static_cast<int>(archives.size())));
    MemoryPlan plan = memoryPlan(wanted);
    GradingSettings common;
    common.compiler = programOnPath("g++");
    common.timeoutSeconds = options.timeoutSeconds;
    common.compilerBytes = plan.compilerBytes;
    common.hostBytes = plan.hostBytes;
    common.feedback = !options.feedbackFolder.empty();
    common.feedbackSeconds = options.feedbackSeconds;
    std::string givenTemplate = similarityTemplate(options);
    common.keepSource = !options.similarityPage.empty() || !options.similarityCsv.empty();
    std::vector<Identity> slotIdentities = identities(plan.slots);
    GradingUsersLock lock;
    // What a grader killed outright left running under these ids.
    for (const auto& identity : slotIdentities) endProcessesOf(identity);
    ScratchRoot root;
    Interruption interruption(root, slotIdentities);
    common.kit = copyKit(options.kit, root.path()).string();
    GradingSettings trial = common;
    trial.identity = slotIdentities.front();
    requireSandbox(trial, root.path());

    auto gradingStart = std::chrono::steady_clock::now();
    std::vector<Grade> grades(archives.size());
    std::atomic<std::size_t> next{0};
    Progress progress(archives.size(), std::cerr, isatty(STDERR_FILENO) == 1);
    auto work = [&](std::size_t slot) {
        GradingSettings settings = common;
        settings.identity = slotIdentities[slot];
        for (std::size_t i = next++; i < archives.size(); i = next++) {
            fs::path scratch = root.path() / std::to_string(i);
            grades[i] = gradeSafely(archives[i], scratch, settings);
            progress.graded(grades[i]);
        }
    };
    {
        ProgressTicker ticker(progress);
        std::vector<std::thread> workers;
        for (std::size_t slot = 0; slot < slotIdentities.size(); ++slot)
            workers.emplace_back(work, slot);
        for (auto& worker : workers) worker.join();
    }
    progress.finish();
    compareHandIns(grades, options.folder);
    RunFacts run = factsOf(options, grades, plan.slots < wanted ? plan.slots : options.jobs);
    run.startedAt = startedAt;
    run.gradingTime = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - gradingStart);
    bool written = writeResults(options, grades, run);
    // Last, so that the grades are written whatever becomes of the comparison.
    writeSimilarity(options, grades, givenTemplate);
    return written ? 0 : 1;
}
