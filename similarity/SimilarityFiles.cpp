#include "SimilarityFiles.h"

#include "ReplacedFolder.h"
#include "ResultFile.h"
#include "SimilarityPage.h"

#include <filesystem>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A pipe or a device (/dev/stdout) takes the page alone: no folder of pages
// stands beside it, and the page links to none.
bool takesFolder(const std::string& page) {
    struct stat status {};
    return stat(page.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

fs::path pairFolderOf(const std::string& page) {
    return fs::path(page).parent_path() / pairFolderName(fs::path(page).filename().string());
}

}  // namespace

std::string pairFolderProblem(const std::string& page) {
    if (!takesFolder(page)) return "";
    fs::path folder = pairFolderOf(page);
    std::string problem = replacedFolderProblem(folder.string(), pairFolderMark);
    return problem.empty() ? ""
                           : "the folder of its pairs' pages " + folder.string() + " " + problem;
}

void writeSimilarityPages(const Comparison& comparison, const std::string& page, int threshold,
                          double standing) {
    if (!takesFolder(page)) {
        writeWhole(page, similarityPage(comparison, threshold, standing));
        return;
    }
    std::string name = fs::path(page).filename().string();
    SimilarityPages pages = similarityPages(comparison, threshold, standing, name);
    std::vector<FolderFile> pairs;
    for (auto& pair : pages.pairs) pairs.push_back({pair.name, std::move(pair.html)});
    // The pairs' pages first, so that the page never links to one not there.
    replaceFolder(pairFolderOf(page).string(), pairs, pairFolderMark, pairFolderNote(name));
    writeWhole(page, pages.page);
}
