/*
 * Builds the similarity page and the folder of pairs in full before either takes its final name.
 * When the target is a pipe or a device the folder is skipped, and the page is made without a page
 * name so that it holds no links to pair pages. `commit` then puts the folder in place before the
 * page.
 */
#include "SimilarityFiles.h"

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
    // A failed `stat` counts as a file still to be made, so a new path gets its folder.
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

PendingSimilarityPages::PendingSimilarityPages(const Comparison& comparison,
                                               const std::string& path, int threshold,
                                               double standing) {
    if (!takesFolder(path)) {
        page.emplace(path, similarityPage(comparison, threshold, standing));
        return;
    }
    std::string name = fs::path(path).filename().string();
    // The links in the page and the folder's own path both derive from this name through
    // `pairFolderName`; with different names the links would lead nowhere.
    SimilarityPages pages = similarityPages(comparison, threshold, standing, name);
    std::vector<FolderFile> files;
    for (auto& pair : pages.pairs) files.push_back({pair.name, std::move(pair.html)});
    pairs.emplace(pairFolderOf(path).string(), files, pairFolderMark, pairFolderNote(name));
    page.emplace(path, pages.page);
}

void PendingSimilarityPages::commit() {
    // No folder is pending for a pipe or a device.
    if (pairs) pairs->commit();
    page->commit();
}

void writeSimilarityPages(const Comparison& comparison, const std::string& page, int threshold,
                          double standing) {
    PendingSimilarityPages(comparison, page, threshold, standing).commit();
}
