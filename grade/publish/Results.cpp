/*
 * Builds the text of each result from the grades and puts the results out in two phases: preparing
 * collects them in a shared vector, and committing walks that vector in the same order. In both
 * phases each result is a step of its own, so one that fails is reported and remembered while the
 * others go on. A false at the end therefore means that something failed, not that nothing was
 * written.
 */
#include "Results.h"

#include "ClassReport.h"
#include "FeedbackFiles.h"
#include "FeedbackPage.h"
#include "Html.h"
#include "Report.h"
#include "ResultFile.h"
#include "StopRequest.h"
#include "StudentHandIns.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Drops a trailing slash, which would leave an empty last part: with /w as the current folder,
// "out/" becomes "/w/out/" and then "/w/out".
fs::path normalFolder(const fs::path& folder) {
    fs::path normal = fs::absolute(folder).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// The feedback folder as the report's links reach it from the report's own folder.
std::string feedbackLinkFolder(const ResultFiles& files) {
    if (files.feedbackFolder.empty()) return "";
    // lexically_relative compares the parts of the paths without looking at the disk, so both
    // sides must be absolute and normal first. With the report at /w/out/report.html and the pages
    // in /w/out/feedback, the relative path is "feedback".
    fs::path reportFolder = normalFolder(fs::absolute(files.report).parent_path());
    fs::path relative = normalFolder(files.feedbackFolder).lexically_relative(reportFolder);
    return urlPath(relative.generic_string()) + "/";
}

// Runs each writing step; a failure is said and counted, and the next step
// still runs.
class Writing {
  public:
    template <typename Step>
    void step(const Step& write) {
        try {
            write();
        } catch (const std::exception& error) {
            std::cerr << "grade: " << error.what() << std::endl;
            everything = false;
        }
    }
    bool wroteEverything() const { return everything; }

  private:
    bool everything = true;
};

}  // namespace

bool prepareResults(const ResultFiles& files, const std::vector<Grade>& grades, const RunFacts& run,
                    std::vector<PendingResult>& pending) {
    Writing writing;
    auto prepare = [&](const std::string& path, const auto& text) {
        // text() runs inside the step, so a failure to build a text costs that result alone and
        // adds nothing to pending.
        writing.step([&] { pending.emplace_back(path, text()); });
    };
    prepare(files.csv, [&] { return toCsv(grades); });
    if (!files.json.empty()) prepare(files.json, [&] { return toJson(grades); });
    if (!files.gradebook.empty() && files.students.roster) {
        const Roster& roster = *files.students.roster;
        prepare(files.gradebook, [&] {
            return gradebook(roster, studentMarks(roster, grades), files.gradebookSettings);
        });
    }
    if (!files.feedbackFolder.empty()) {
        for (const auto& grade : grades) {
            fs::path page = fs::path(files.feedbackFolder) / feedbackFileName(grade.archive);
            prepare(page.string(), [&] { return feedbackPage(grade); });
            // Many pages take a while: a grader being stopped stops between them.
            stopHereIfRequested();
        }
    }
    if (!files.report.empty()) {
        prepare(files.report, [&] {
            return classReport(grades, run, feedbackLinkFolder(files), files.students);
        });
    }
    return writing.wroteEverything();
}

bool commitResults(std::vector<PendingResult>& pending) {
    Writing writing;
    for (auto& result : pending) writing.step([&] { result.commit(); });
    pending.clear();
    return writing.wroteEverything();
}

bool writeResults(const ResultFiles& files, const std::vector<Grade>& grades, const RunFacts& run) {
    std::vector<PendingResult> pending;
    bool prepared = prepareResults(files, grades, run, pending);
    // The commit stands first because && stops at a false left side: the other way round, one
    // failed preparation would keep the prepared results from taking their names.
    return commitResults(pending) && prepared;
}
