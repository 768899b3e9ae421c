// The check of the folder of submissions, made before anything is graded.
#include "SubmissionsFolder.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(SubmissionsFolderTest, AFolderThatCannotBeListedIsNamed) {
    TemporaryFolder scratch;
    std::string base = scratch.path.string();
    fs::create_directory(scratch.path / "2025");
    std::ofstream(scratch.path / "s1.tar.gz") << "x";
    // "this year" leads to the existing 2025, while "dangling" points at "gone", which is never
    // created, so a check that follows links finds nothing behind it.
    fs::create_directory_symlink(scratch.path / "2025", scratch.path / "this year");
    fs::create_symlink(scratch.path / "gone", scratch.path / "dangling");
    struct Case {
        std::string description;
        std::string folder;
        std::string problem;
    };
    // An empty problem means the folder can be used; otherwise the whole message is compared. A
    // missing name and a dangling link both read "does not exist", but s1.tar.gz/x passes through
    // a regular file, so the lookup fails for another reason and the message ends with the
    // system's text for it.
    const std::vector<Case> cases = {
        {"a folder", base + "/2025", ""},
        {"a folder with a slash after it", base + "/2025/", ""},
        {"a link to a folder", base + "/this year", ""},
        {"a folder that does not exist", base + "/2024",
         "the folder of submissions " + base + "/2024 does not exist"},
        {"a link to nothing", base + "/dangling",
         "the folder of submissions " + base + "/dangling does not exist"},
        {"an archive for the folder", base + "/s1.tar.gz",
         "the folder of submissions " + base + "/s1.tar.gz is not a folder"},
        {"a path through an archive", base + "/s1.tar.gz/x",
         "the folder of submissions " + base + "/s1.tar.gz/x: Not a directory"},
        {"an empty name", "", "DIR is empty: it names the folder of submissions"},
    };
    for (const auto& current : cases) {
        // EXPECT_EQ carries on after a failure, so the trace tells which row failed.
        SCOPED_TRACE(current.description);
        EXPECT_EQ(submissionsFolderProblem(current.folder), current.problem);
    }
}

}  // namespace
