#include "GradeFolder.h"

#include "HandIns.h"
#include "JudgingRun.h"
#include "KitVersion.h"
#include "OutputPaths.h"
#include "Progress.h"
#include "SimilarityReport.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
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
    run.archivesGraded = static_cast<std::size_t>(
        std::count_if(grades.begin(), grades.end(),
                      [](const Grade& grade) { return grade.build != builds::notGraded; }));
    if (!options.feedbackFolder.empty()) run.feedbackSeconds = options.feedbackSeconds;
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
    settings.keepSource = !options.similarityPage.empty() || !options.similarityCsv.empty();
    return settings;
}

}  // namespace

int gradeFolder(const Options& options) {
    auto startedAt = std::chrono::system_clock::now();
    std::vector<fs::path> archives = archivesIn(options.folder);
    int wanted = std::max(1, std::min(options.jobs, static_cast<int>(archives.size())));
    MemoryPlan plan = planForThisMachine(wanted);
    GradingSettings settings = gradingSettings(options, plan);
    std::string givenTemplate = similarityTemplate(options);
    JudgingRun judging(settings, options.kit, plan.slots);

    auto gradingStart = std::chrono::steady_clock::now();
    Progress progress(archives.size(), std::cerr, isatty(STDERR_FILENO) == 1);
    std::vector<Grade> grades;
    {
        ProgressTicker ticker(progress);
        grades = judging.gradeAll(archives, [&](const Grade& grade) { progress.graded(grade); });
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
