#include "Results.h"

#include "ClassReport.h"
#include "FeedbackFiles.h"
#include "FeedbackPage.h"
#include "Html.h"
#include "Report.h"
#include "ResultFile.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

fs::path normalFolder(const fs::path& folder) {
    fs::path normal = fs::absolute(folder).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// The feedback folder as the report's links reach it from the report's own folder.
std::string feedbackLinkFolder(const ResultFiles& files) {
    if (files.feedbackFolder.empty()) return "";
    fs::path reportFolder = normalFolder(fs::absolute(files.report).parent_path());
    fs::path relative = normalFolder(files.feedbackFolder).lexically_relative(reportFolder);
    return urlPath(relative.generic_string()) + "/";
}

void writeTable(const std::string& file, const std::string& table) {
    if (!file.empty()) {
        writeWhole(file, table);
        return;
    }
    std::cout << table << std::flush;
    if (!std::cout) throw std::runtime_error("cannot write the table to standard output");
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

bool writeResults(const ResultFiles& files, const std::vector<Grade>& grades, const RunFacts& run) {
    Writing writing;
    writing.step([&] { writeTable(files.csv, toCsv(grades)); });
    if (!files.json.empty()) {
        writing.step([&] { writeWhole(files.json, toJson(grades)); });
    }
    if (!files.feedbackFolder.empty()) {
        for (const auto& grade : grades) {
            fs::path page = fs::path(files.feedbackFolder) / feedbackFileName(grade.archive);
            writing.step([&] { writeWhole(page.string(), feedbackPage(grade)); });
        }
    }
    if (!files.report.empty()) {
        writing.step(
            [&] { writeWhole(files.report, classReport(grades, run, feedbackLinkFolder(files))); });
    }
    return writing.wroteEverything();
}
