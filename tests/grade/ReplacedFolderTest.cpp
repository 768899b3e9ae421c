// A folder of result files replaced whole by each run: nothing of the
// earlier run is left in it, a folder no run wrote is never touched, and a
// failed run leaves the earlier folder as it was.
#include "Files.h"
#include "ReplacedFolder.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string mark = "about.txt";

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(ReplacedFolderTest, ASecondRunLeavesNothingOfTheFirst) {
    TemporaryFolder scratch;
    fs::path pairs = scratch.path / "similar-pairs";
    replaceFolder(pairs.string(), {{"pair-1.html", "one"}, {"pair-2.html", "two"}}, mark, "ours");
    EXPECT_EQ(namesIn(pairs), (std::set<std::string>{"about.txt", "pair-1.html", "pair-2.html"}));
    replaceFolder(pairs.string(), {{"pair-1.html", "another"}}, mark, "ours");
    EXPECT_EQ(namesIn(pairs), (std::set<std::string>{"about.txt", "pair-1.html"}));
    EXPECT_EQ(readFile(pairs / "pair-1.html"), "another");
    EXPECT_EQ(readFile(pairs / "about.txt"), "ours");
    replaceFolder(pairs.string(), {}, mark, "ours");
    EXPECT_EQ(namesIn(pairs), (std::set<std::string>{"about.txt"}));
    // Nothing is left beside it either.
    EXPECT_EQ(namesIn(scratch.path), (std::set<std::string>{"similar-pairs"}));
}

TEST(ReplacedFolderTest, WhatNoRunWroteIsNeverTouched) {
    TemporaryFolder scratch;
    fs::path own = scratch.path / "similar-pairs";
    fs::create_directory(own);
    std::ofstream(own / "pair-1.html") << "the examiner's own";
    EXPECT_NE(replacedFolderProblem(own.string(), mark), "");
    EXPECT_THROW(replaceFolder(own.string(), {{"pair-1.html", "x"}}, mark, "ours"),
                 std::runtime_error);
    EXPECT_EQ(readFile(own / "pair-1.html"), "the examiner's own");

    fs::path file = scratch.path / "file-pairs";
    std::ofstream(file) << "a file";
    EXPECT_EQ(replacedFolderProblem(file.string(), mark), "is not a folder");
    EXPECT_THROW(replaceFolder(file.string(), {}, mark, "ours"), std::runtime_error);
    EXPECT_EQ(readFile(file), "a file");
    EXPECT_EQ(namesIn(scratch.path), (std::set<std::string>{"similar-pairs", "file-pairs"}));
}

TEST(ReplacedFolderTest, AFailedRunLeavesTheEarlierFolderAsItWas) {
    TemporaryFolder scratch;
    fs::path pairs = scratch.path / "similar-pairs";
    replaceFolder(pairs.string(), {{"pair-1.html", "one"}}, mark, "ours");
    // The second file cannot be written: the run fails after the first.
    EXPECT_THROW(
        replaceFolder(pairs.string(), {{"pair-1.html", "new"}, {"a/b.html", "x"}}, mark, "ours"),
        std::runtime_error);
    EXPECT_EQ(namesIn(pairs), (std::set<std::string>{"about.txt", "pair-1.html"}));
    EXPECT_EQ(readFile(pairs / "pair-1.html"), "one");
    EXPECT_EQ(namesIn(scratch.path), (std::set<std::string>{"similar-pairs"}));
}

}  // namespace
