/*
 * Grades a folder of hand-ins, from listing the archives to giving the results their names.
 * gradeFolder fits the number of slots to the memory, has the archives judged, compares the
 * hand-ins, sets the marks and gathers the run's facts, in that order, since each stage works on
 * the grades left by the one before. The helpers translate the options for the judge and for the
 * results. The return value is 0 only when all the writing succeeded, and 1 otherwise.
 */
#include "GradeFolder.h"

#include "HandIns.h"
#include "Interruption.h"
#include "JudgingRun.h"
#include "KitVersion.h"
#include "OutputPaths.h"
#include "Progress.h"
#include "Results.h"
#include "SimilarityReport.h"
#include "StopRequest.h"
#include "TerminalText.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// `slots`: how many were graded at once, when the memory held fewer than asked.
RunFacts factsOf(const Options& options, const std::vector<Grade>& grades, int slots) {
    RunFacts run;
    run.kitVersion = kitVersion();
    run.timeoutSeconds = options.timeoutSeconds;
    run.compileOptions = examineeCompileOptions();
    run.jobs = slots;
    run.archivesRead = grades.size();
    // Archives marked notGraded count as read but not as graded: 30 read with 2 of these give 28.
    run.archivesGraded = static_cast<std::size_t>(
        std::count_if(grades.begin(), grades.end(),
                      [](const Grade& grade) { return grade.build != builds::notGraded; }));
    // Set only when feedback pages were asked for; otherwise the field keeps its default.
    if (!options.feedbackFolder.empty()) run.feedbackSeconds = options.feedbackSeconds;
    run.roster = options.students.rosterFile;
    run.deadline = options.students.deadline;
    run.acceptLate = options.students.acceptLate;
    run.points = options.students.points;
    return run;
}

// What the judge needs of the options, with the memory's shares.
GradingSettings gradingSettings(const Options& options, const MemoryPlan& plan) {
    GradingSettings settings;
    settings.compiler = examineeCompiler();
    settings.timeoutSeconds = options.timeoutSeconds;
    settings.compilerBytes = plan.compilerBytes;
    settings.hostBytes = plan.hostBytes;
    settings.feedback = !options.feedbackFolder.empty();
    settings.feedbackSeconds = options.feedbackSeconds;
    // Either similarity output is enough to have the sources kept, because the comparison comes
    // after the judging and is handed the grades.
    settings.keepSource = !options.similarityPage.empty() || !options.similarityCsv.empty();
    return settings;
}

// The comparison's results made ready; a comparison that fails costs only
// its own files, and says why.
std::optional<PendingSimilarityPages> preparedSimilarity(const Options& options,
                                                         const std::vector<Grade>& grades,
                                                         const std::string& templateText,
                                                         std::vector<PendingResult>& pending,
                                                         bool& written) {
    try {
        return prepareSimilarity(options, grades, templateText, pending);
    } catch (const std::exception& error) {
        std::cerr << "grade: " << oneTerminalLine(error.what()) << std::endl;
        // Only ever lowered here, so a failure that prepareResults noted stands. The empty return
        // makes gradeFolder skip the later commit of these pages.
        written = false;
        return std::nullopt;
    }
}

}  // namespace

int gradeFolder(const Options& options) {
    // Before anything the run makes, so that a stopped run removes all of it.
    Interruption interruption;
    auto startedAt = std::chrono::system_clock::now();
    std::vector<fs::path> archives = archivesIn(options.folder);
    // At most one job per archive, but at least 1 even for an empty folder: 8 jobs asked for 3
    // archives become 3, and for none become 1.
    int wanted = std::max(1, std::min(options.jobs, static_cast<int>(archives.size())));
    MemoryPlan plan = planForThisMachine(wanted);
    GradingSettings settings = gradingSettings(options, plan);
    // Called before the judging and outside a try, so an exception from it ends the run before an
    // archive is graded.
    std::string givenTemplate = similarityTemplate(options);
    GradingIds ids;
    ids.first = static_cast<uid_t>(options.firstId);
    ids.wait = std::chrono::seconds(options.idWaitSeconds);
    JudgingRun judging(settings, options.kit, plan.slots, ids);

    // The steady clock measures the duration, as a change of the system's time would distort it;
    // `startedAt` keeps the calendar time.
    auto gradingStart = std::chrono::steady_clock::now();
    Progress progress(archives.size(), std::cerr, isatty(STDERR_FILENO) == 1);
    std::vector<Grade> grades;
    {
        // The block ends the ticker's life before finish() is called on the `progress` it works
        // with.
        ProgressTicker ticker(progress);
        grades = judging.gradeAll(archives, [&](const Grade& grade) { progress.graded(grade); });
    }
    // A stop requested during the grading takes effect here, before the grades are compared or any
    // result is prepared.
    stopHereIfRequested();
    progress.finish();
    const RosterOptions& students = options.students;
    // A null pointer stands for no roster; otherwise it points into `options`, which outlives the
    // call.
    compareHandIns(
        grades, options.folder,
        {students.roster ? &*students.roster : nullptr, students.deadline, students.acceptLate});
    for (auto& grade : grades) {
        // The clamp keeps the index within 0 to 4, so `points` needs five entries: 3 tests passed
        // take points[3], and a negative count would take points[0].
        auto passed = static_cast<std::size_t>(std::clamp(grade.passed, 0, 4));
        grade.mark = students.points[passed];
    }
    int slots = judging.slotCount();
    // The number asked for is recorded unless memory lowered it. With 8 jobs asked and 3 archives,
    // `wanted` is 3: 3 slots record 8, but 2 slots record 2.
    RunFacts run = factsOf(options, grades, slots < wanted ? slots : options.jobs);
    run.startedAt = startedAt;
    run.gradingTime = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - gradingStart);

    // Everything is written under temporary names first, the comparison too,
    // and only then does each take its name: a run stopped before that
    // leaves no result. A comparison that fails costs only its own files.
    std::vector<PendingResult> pending;
    bool written = prepareResults(options, grades, run, pending);
    std::optional<PendingSimilarityPages> similarityPages =
        preparedSimilarity(options, grades, givenTemplate, pending, written);
    // The last place where this function gives way to a stop; below it the results take their
    // names.
    if (!interruption.beginCommit()) stopHereIfRequested();
    // The commit stands first in the `&&` on purpose: the other way round, an earlier failure
    // would skip it and the results that were prepared would not get their names.
    written = commitResults(pending) && written;
    try {
        // Comes after the other results and in its own try, so an exception here changes the
        // return value but cannot hold those back.
        if (similarityPages) similarityPages->commit();
    } catch (const std::exception& error) {
        std::cerr << "grade: " << oneTerminalLine(error.what()) << std::endl;
        written = false;
    }
    return written ? 0 : 1;
}
