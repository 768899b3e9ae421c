/*
 * Checks the output paths of the command line, and later hands the grades on to be prepared as
 * results. outputPathProblem returns the first problem as a message, or an empty string: it tests
 * the files one by one, compares each with those before it, then looks at the similarity page's
 * pair folder and the feedback folder. The feedback folder comes last because its check also
 * creates it, so an earlier problem returns without making it.
 */
#include "OutputPaths.h"

#include "Results.h"
#include "SimilarityFiles.h"
#include "StopRequest.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// `path` refers to the string inside Options, so an Output and its copies are good only while that
// Options lives.
struct Output {
    const char* option;
    const std::string& path;
};

std::string unwritable(const fs::path& path) {
    // Creating or renaming an entry in a folder takes both write and search permission on it.
    // errno is read at once, before another call can change it.
    if (access(path.c_str(), W_OK | X_OK) == 0) return "";
    return std::strerror(errno);
}

// A result file is written beside its path and renamed to it, so its folder
// must take new files; a pipe or a device is written into.
std::string fileProblem(const std::string& path) {
    struct stat status {};
    // A path that does not exist yet fails stat and, like a regular file, is judged by its folder
    // alone.
    if (stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return "is a folder";
        if (!S_ISREG(status.st_mode)) {
            return access(path.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
        }
    }
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as "grades.csv" has an empty parent path, which means the current folder.
    if (folder.empty()) folder = ".";
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return "its folder " + folder.string() + " does not exist";
    }
    std::string problem = unwritable(folder);
    return problem.empty() ? "" : "its folder " + folder.string() + ": " + problem;
}

// The folders on the way to `folder` that are not there yet, the deepest first.
std::vector<fs::path> missingFolders(const fs::path& folder) {
    std::vector<fs::path> missing;
    std::error_code error;
    // When only /a exists, "/a/b/c" gives /a/b/c and then /a/b.
    for (fs::path at = fs::absolute(folder, error).lexically_normal();
         !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
        missing.push_back(at);
        // The root is its own parent, so without this break the walk could go on for ever.
        if (at == at.parent_path()) break;
    }
    return missing;
}

// What the grader made for its results, removed when it is stopped: only
// while empty, so that nothing of anyone else's goes.
void removeWhenStopped(std::vector<fs::path> made) {
    static std::vector<std::unique_ptr<OnStop>> removals;
    removals.push_back(std::make_unique<OnStop>(OnStop::When::AfterTheWork, [made] {
        // Deepest first, a folder has lost its own made subfolder by the time its turn comes;
        // rmdir refuses one that still holds anything.
        for (const auto& folder : made) rmdir(folder.c_str());
    }));
}

std::string feedbackFolderProblem(const std::string& folder) {
    std::error_code error;
    // The list must be taken before create_directories makes these folders. It is registered for
    // removal before the error is checked, so folders made ahead of a failure are covered too.
    std::vector<fs::path> missing = missingFolders(folder);
    fs::create_directories(folder, error);
    removeWhenStopped(missing);
    if (error) return "cannot make the feedback folder " + folder + ": " + error.message();
    if (!fs::is_directory(folder)) return "the feedback folder " + folder + " is not a folder";
    std::string problem = unwritable(folder);
    return problem.empty() ? "" : "the feedback folder " + folder + ": " + problem;
}

// One file for two results would keep only the one written last; a pipe or
// a device may well take both.
bool sameFile(const std::string& one, const std::string& other) {
    std::error_code statusError, firstError, secondError;
    fs::file_status status = fs::status(one, statusError);
    if (fs::exists(status) && !fs::is_regular_file(status)) return false;
    // weakly_canonical also accepts paths whose last parts do not exist, so "r.csv" and "./r.csv"
    // compare equal before either is written.
    fs::path first = fs::weakly_canonical(fs::absolute(one), firstError);
    fs::path second = fs::weakly_canonical(fs::absolute(other), secondError);
    return !firstError && !secondError && first == second;
}

}  // namespace

std::string outputPathProblem(const Options& options) {
    std::vector<Output> outputs;
    for (const Output& output :
         {Output{"--csv", options.csvFile}, Output{"--json", options.jsonFile},
          Output{"--report", options.reportFile}, Output{"--similarity", options.similarityPage},
          Output{"--similarity-csv", options.similarityCsv},
          Output{"--gradebook", options.students.gradebookFile}}) {
        if (output.path.empty()) continue;
        std::string problem = fileProblem(output.path);
        if (!problem.empty())
            return std::string(output.option) + " " + output.path + ": " + problem;
        for (const Output& earlier : outputs) {
            if (sameFile(earlier.path, output.path)) {
                return std::string(earlier.option) + " and " + output.option +
                       " name the same file";
            }
        }
        outputs.push_back(output);
    }
    if (!options.similarityPage.empty()) {
        std::string problem = pairFolderProblem(options.similarityPage);
        if (!problem.empty()) return "--similarity " + options.similarityPage + ": " + problem;
    }
    if (options.feedbackFolder.empty()) return "";
    return feedbackFolderProblem(options.feedbackFolder);
}

bool prepareResults(const Options& options, const std::vector<Grade>& grades, const RunFacts& run,
                    std::vector<PendingResult>& pending) {
    const RosterOptions& students = options.students;
    // The roster is passed as a pointer into `options`, null when there is none, so `options` must
    // outlive its use.
    ResultFiles files{options.csvFile,
                      options.jsonFile,
                      options.reportFile,
                      options.feedbackFolder,
                      students.gradebookFile,
                      students.gradebook,
                      {students.roster ? &*students.roster : nullptr, students.byName}};
    return prepareResults(files, grades, run, pending);
}
