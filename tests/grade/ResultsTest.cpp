// The writing of a run's results: a page that cannot be written costs that
// page, never the table, the JSON, the other pages or the report.
#include "FeedbackFiles.h"
#include "Files.h"
#include "OutputPaths.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the code under test writes on std::cerr, while it lives.
class CapturedErrors {
  public:
    // rdbuf() installs the new buffer and hands back the old one, which is kept for the
    // destructor. Members are initialised in the order of their declaration, so `captured` has to
    // stay above `previous`: its buffer must exist before std::cerr is pointed at it.
    CapturedErrors() : previous(std::cerr.rdbuf(captured.rdbuf())) {}
    // Runs before the members are destroyed, so std::cerr is never left pointing at the buffer of
    // a dead stream.
    ~CapturedErrors() { std::cerr.rdbuf(previous); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;
    std::string text() const { return captured.str(); }

  private:
    std::ostringstream captured;
    std::streambuf* previous;
};

// Sets just the archive's name and a build status; the tests here look for the name in the outputs
// and need no real grading behind it.
Grade gradeOf(const std::string& archive) {
    Grade grade;
    grade.archive = archive;
    grade.build = "no source";
    return grade;
}

// Names the paths but creates nothing. A test that wants feedback pages creates the feedback
// folder itself, and one that wants a failure puts a folder where a file should go.
Options optionsIn(const fs::path& folder) {
    Options options;
    options.csvFile = (folder / "grades.csv").string();
    options.jsonFile = (folder / "grades.json").string();
    options.reportFile = (folder / "class.html").string();
    options.feedbackFolder = (folder / "feedback").string();
    return options;
}

TEST(ResultsTest, EverythingIsWrittenWhenEverythingCanBe) {
    TemporaryFolder folder;
    Options options = optionsIn(folder.path);
    fs::create_directory(options.feedbackFolder);
    CapturedErrors errors;
    EXPECT_TRUE(writeResults(options, {gradeOf("a.tar.gz"), gradeOf("b.tar.gz")}, RunFacts{}));
    EXPECT_EQ(errors.text(), "");
    for (const char* name : {"grades.csv", "grades.json", "class.html", "feedback/a.tar.gz.html",
                             "feedback/b.tar.gz.html"}) {
        EXPECT_TRUE(fs::is_regular_file(folder.path / name)) << name;
    }
}

TEST(ResultsTest, APageThatCannotBeWrittenIsSaidAndTheRestIsWritten) {
    TemporaryFolder folder;
    Options options = optionsIn(folder.path);
    fs::create_directory(options.feedbackFolder);
    // Nothing can be renamed over a folder of that name.
    fs::path blocked = fs::path(options.feedbackFolder) / feedbackFileName("a.tar.gz");
    fs::create_directory(blocked);
    CapturedErrors errors;
    EXPECT_FALSE(writeResults(options, {gradeOf("a.tar.gz"), gradeOf("b.tar.gz")}, RunFacts{}));
    // rfind with position 0 can match only at the start, so the message about the blocked page
    // must be the first thing written.
    EXPECT_EQ(errors.text().rfind("grade: cannot write " + blocked.string(), 0), 0u)
        << errors.text();
    // The line break before the name and the comma after it tie the match to the start of b's own
    // row, not to a mention of b in another row.
    EXPECT_NE(readFile(options.csvFile).find("\r\nb.tar.gz,"), std::string::npos);
    EXPECT_NE(readFile(options.jsonFile).find("\"b.tar.gz\""), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(fs::path(options.feedbackFolder) / "b.tar.gz.html"));
    EXPECT_NE(readFile(options.reportFile).find("b.tar.gz"), std::string::npos);
}

TEST(ResultsTest, ATableThatCannotBeWrittenStillLeavesTheOthers) {
    TemporaryFolder folder;
    Options options = optionsIn(folder.path);
    options.feedbackFolder.clear();
    // A folder at the table's path makes writing the table fail, while the paths of the JSON and
    // the report stay free.
    fs::create_directory(options.csvFile);
    CapturedErrors errors;
    EXPECT_FALSE(writeResults(options, {gradeOf("a.tar.gz")}, RunFacts{}));
    EXPECT_NE(errors.text().find("grades.csv"), std::string::npos) << errors.text();
    EXPECT_TRUE(fs::is_regular_file(options.jsonFile));
    EXPECT_TRUE(fs::is_regular_file(options.reportFile));
}

}  // namespace
