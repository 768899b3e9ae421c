/*
 * Prepares a run and then spreads its archives over worker threads. The constructor copies the kit
 * into the scratch root and has a trivial program built and run behind the walls, so a failure
 * there stops the run before any archive is touched. gradeAll then starts one thread per slot; the
 * threads share a counter that hands out archives and a vector that takes the grades. An exception
 * while grading one archive becomes that archive's grade instead of ending the run.
 */
#include "JudgingRun.h"

#include "GradingSandbox.h"
#include "Sandbox.h"

#include <atomic>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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
        // copy_file carries over the source's permissions, which may shut out the grading users.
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

// Catches here because an exception leaving a worker thread would call std::terminate and lose the
// other grades.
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

}  // namespace

MemoryPlan planForThisMachine(int jobs) {
    std::uint64_t memory = availableMemory();
    MemoryPlan plan = planMemory(memory, jobs);
    if (plan.slots < jobs) {
        std::cerr << "grade: " << (memory >> 20) << " MiB of memory hold " << plan.slots
                  << " submissions graded at once; grading " << plan.slots
                  << " at a time instead of " << jobs << std::endl;
    }
    return plan;
}

std::string examineeCompiler() { return programOnPath("g++"); }

JudgingRun::JudgingRun(const GradingSettings& settings, const std::string& kit, int slotCount)
    : common(settings), slots(slotCount), interruption(root, slots.identities()) {
    common.kit = copyKit(kit, root.path()).string();
    GradingSettings trial = common;
    // The first slot's identity stands for all in the trial; front() needs at least one slot.
    trial.identity = slots.identities().front();
    requireSandbox(trial, root.path());
}

std::vector<Grade> JudgingRun::gradeAll(const std::vector<fs::path>& archives,
                                        const std::function<void(const Grade&)>& graded) {
    // Sized up front: each worker writes only the elements whose index it drew, so the vector
    // needs no lock.
    std::vector<Grade> grades(archives.size());
    std::atomic<std::size_t> next{0};
    auto work = [&](const Identity& identity) {
        GradingSettings settings = common;
        settings.identity = identity;
        // With 3 archives and 2 workers, 0, 1 and 2 are each drawn once, and the draws 3 and 4 end
        // the two loops.
        for (std::size_t i = next++; i < archives.size(); i = next++) {
            fs::path scratch = root.path() / std::to_string(i);
            grades[i] = gradeSafely(archives[i], scratch, settings);
            // Runs outside gradeSafely's try and on several threads at once, so `graded` must do
            // its own locking and not throw.
            graded(grades[i]);
        }
    };
    std::vector<std::thread> workers;
    for (const auto& identity : slots.identities()) workers.emplace_back(work, identity);
    // Joined before returning, since the workers hold references to locals.
    for (auto& worker : workers) worker.join();
    return grades;
}
