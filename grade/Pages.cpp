/*
 * Writes each grade's feedback page and then the class report, each through writeWhole.
 * prepareFeedbackFolder has to run before writePages, which makes no folder itself. Both pass over
 * a path left empty in the options.
 */
#include "Pages.h"

#include "ClassReport.h"
#include "FeedbackPage.h"
#include "Html.h"
#include "Report.h"

#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Drops a trailing slash, so that fb and fb/ give the same path: /r/fb/ has no file name, and its
// parent path is /r/fb.
fs::path normalFolder(const fs::path& folder) {
    fs::path normal = fs::absolute(folder).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// The feedback folder as the report's links reach it from the report's own folder.
std::string feedbackLinkFolder(const Options& options) {
    if (options.feedbackFolder.empty()) return "";
    fs::path reportFolder = normalFolder(fs::absolute(options.reportFile).parent_path());
    // With the report at /r/out/class.html, a feedback folder /r/fb gives ../fb here, and
    // /r/out/fb gives fb.
    fs::path relative = normalFolder(options.feedbackFolder).lexically_relative(reportFolder);
    return urlPath(relative.generic_string()) + "/";
}

}  // namespace

void prepareFeedbackFolder(const Options& options) {
    if (options.feedbackFolder.empty()) return;
    std::error_code error;
    fs::create_directories(options.feedbackFolder, error);
    if (error || !fs::is_directory(options.feedbackFolder)) {
        throw std::runtime_error("cannot make the feedback folder " + options.feedbackFolder +
                                 (error ? ": " + error.message() : ""));
    }
}

void writePages(const Options& options, const std::vector<Grade>& grades, const RunFacts& run) {
    if (!options.feedbackFolder.empty()) {
        for (const auto& grade : grades) {
            fs::path page = fs::path(options.feedbackFolder) / feedbackFileName(grade.archive);
            writeWhole(page.string(), feedbackPage(grade));
        }
    }
    if (!options.reportFile.empty()) {
        writeWhole(options.reportFile, classReport(grades, run, feedbackLinkFolder(options)));
    }
}
