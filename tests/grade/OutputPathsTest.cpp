// The checks of the result paths, made before anything is graded.
#include "OutputPaths.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// All cases share one folder, prepared first. Each fills in only the paths it is about, and an
// empty path stands for a result not asked for.
TEST(OutputPathsTest, EachWrongPathIsNamed) {
    TemporaryFolder folder;
    std::string base = folder.path.string();
    // A folder and a plain file, for the cases where a path has the wrong kind or lies beneath
    // something that cannot hold it.
    fs::create_directory(folder.path / "a folder");
    std::ofstream(folder.path / "a file") << "x";
    // Where the similarity pages' pairs go: the examiner's own folder, a
    // file, and the folder an earlier run wrote.
    fs::create_directory(folder.path / "mine-pairs");
    std::ofstream(folder.path / "mine-pairs" / "notes.txt") << "mine";
    std::ofstream(folder.path / "file-pairs") << "x";
    fs::create_directory(folder.path / "ours-pairs");
    // This file's name is what marks a pairs' folder as written by an earlier run. Without it, as
    // in mine-pairs, the folder is refused, so that the examiner's own files are not mixed with or
    // replaced by pages.
    std::ofstream(folder.path / "ours-pairs" / "about-these-pages.txt") << "ours";
    // The expected problem stands before the two similarity paths, and the initialisers below go
    // by position, so a new field in the middle would shift them all.
    struct Case {
        std::string description;
        std::string csv, json, report, feedback;
        std::string problem;
        std::string similarityPage, similarityCsv;
    };
    // "/./g.csv" and "/g.csv" are one file spelled in two ways, so comparing the strings is not
    // enough; /dev/null may be named twice because it is a device. The pairs' folder comes from
    // the page's name: mine.html gives mine-pairs.
    const std::vector<Case> cases = {
        {"nothing asked for", "", "", "", "", "", "", ""},
        {"every result in a folder that exists", base + "/g.csv", base + "/g.json",
         base + "/class.html", base + "/pages", "", "", ""},
        {"a table in a missing folder", base + "/missing/g.csv", "", "", "",
         "--csv " + base + "/missing/g.csv: its folder " + base + "/missing does not exist", "",
         ""},
        {"a JSON file that is a folder", "", base + "/a folder", "", "",
         "--json " + base + "/a folder: is a folder", "", ""},
        {"a report under a file", "", "", base + "/a file/class.html", "",
         "--report " + base + "/a file/class.html: its folder " + base + "/a file does not exist",
         "", ""},
        {"two results in one file", base + "/g.csv", "", base + "/./g.csv", "",
         "--csv and --report name the same file", "", ""},
        {"two results into one device", "/dev/null", "/dev/null", "", "", "", "", ""},
        {"a feedback folder that is a file", "", "", "", base + "/a file",
         "cannot make the feedback folder " + base + "/a file: Not a directory", "", ""},
        {"a similarity page in a missing folder", "", "", "", "",
         "--similarity " + base + "/missing/pairs.html: its folder " + base +
             "/missing does not exist",
         base + "/missing/pairs.html", ""},
        {"the similarity table over the grades' table", base + "/g.csv", "", "", "",
         "--csv and --similarity-csv name the same file", "", base + "/g.csv"},
        {"the pairs' folder of the similarity page is a folder of the examiner's own", "", "", "",
         "",
         "--similarity " + base + "/mine.html: the folder of its pairs' pages " + base +
             "/mine-pairs is a folder that no earlier run wrote (it holds no "
             "about-these-pages.txt)",
         base + "/mine.html", ""},
        {"a file stands where the pairs' folder goes", "", "", "", "",
         "--similarity " + base + "/file.html: the folder of its pairs' pages " + base +
             "/file-pairs is not a folder",
         base + "/file.html", ""},
        {"the pairs' folder of an earlier run", "", "", "", "", "", base + "/ours.html", ""},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        Options options;
        options.csvFile = current.csv;
        options.jsonFile = current.json;
        options.reportFile = current.report;
        options.feedbackFolder = current.feedback;
        options.similarityPage = current.similarityPage;
        options.similarityCsv = current.similarityCsv;
        // An empty string means no problem. The call is not a pure check: it also makes the
        // feedback folder, so the second case leaves "pages" behind.
        EXPECT_EQ(outputPathProblem(options), current.problem);
    }
}

// Neither "pages" nor "2024" exists yet, so the parents have to be made as well.
TEST(OutputPathsTest, AMissingFeedbackFolderIsMade) {
    TemporaryFolder folder;
    Options options;
    options.feedbackFolder = (folder.path / "pages" / "2024").string();
    EXPECT_EQ(outputPathProblem(options), "");
    EXPECT_TRUE(fs::is_directory(options.feedbackFolder));
}

}  // namespace
