// The grader's progress: one line rewritten in place on a terminal, with the
// time spent and left, and one plain line an archive anywhere else.
#include "Progress.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using std::chrono::milliseconds;

TEST(ProgressTest, EstimatesTheTimeLeftAtThePaceSoFar) {
    struct Case {
        std::string description;
        std::size_t done;
        std::size_t total;
        milliseconds spent;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"nothing done, nothing to go by", 0, 300, milliseconds(4200), "[0/300] 0:04 spent"},
        {"a tenth done in 21 s leaves nine times that", 30, 300, milliseconds(21000),
         "[30/300] 0:21 spent, about 3:09 left"},
        {"the time left rounds up to a whole second", 2, 3, milliseconds(1001),
         "[2/3] 0:01 spent, about 0:01 left"},
        {"hours", 1, 4, milliseconds(1800000), "[1/4] 30:00 spent, about 1:30:00 left"},
        {"all done", 5, 5, milliseconds(65900), "[5/5] 1:05 spent"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_EQ(progressLine(current.done, current.total, current.spent), current.line);
    }
}

// A clock that the test moves on by hand.
struct ManualClock {
    Progress::Clock::time_point now{};
    std::function<Progress::Clock::time_point()> function() {
        return [this] { return now; };
    }
};

Grade gradeOf(const std::string& archive, int passed) {
    Grade grade;
    grade.archive = archive;
    grade.build = "built";
    grade.passed = passed;
    return grade;
}

TEST(ProgressTest, OnATerminalRewritesOneLine) {
    ManualClock clock;
    std::ostringstream out;
    Progress progress(3, out, true, clock.function());
    clock.now += milliseconds(5000);
    progress.graded(gradeOf("s1.tar.gz", 4));
    clock.now += milliseconds(700);
    progress.tick();
    clock.now += milliseconds(65000);
    progress.graded(gradeOf("s2.tar.gz", 0));
    progress.graded(gradeOf("s3.tar.gz", 3));
    progress.tick();
    progress.finish();
    // Each line starts over at the line's start and blanks out what a longer one left.
    EXPECT_EQ(out.str(),
              "\r[0/3] 0:00 spent"
              "\r[1/3] 0:05 spent, about 0:10 left"
              "\r[1/3] 0:05 spent, about 0:12 left"
              "\r[2/3] 1:10 spent, about 0:36 left"
              "\r[3/3] 1:10 spent                 "
              "\r[3/3] graded in 1:10\n");
}

TEST(ProgressTest, ElsewhereWritesALineForEachArchive) {
    ManualClock clock;
    std::ostringstream out;
    Progress progress(2, out, false, clock.function());
    clock.now += milliseconds(5000);
    progress.graded(gradeOf("s1.tar.gz", 4));
    progress.tick();
    progress.graded(gradeOf("s2.tar.gz", 1));
    progress.finish();
    EXPECT_EQ(out.str(),
              "[1/2] s1.tar.gz: built, 4 passed\n"
              "[2/2] s2.tar.gz: built, 1 passed\n");
}

// An archive's name is the student's: one that would retitle, clear or
// colour the terminal, or forge a line of its own, shows on its one line.
TEST(ProgressTest, AnArchivesNameCannotControlTheTerminalOrForgeALine) {
    std::ostringstream out;
    Progress progress(1, out, false);
    progress.graded(gradeOf(
        "x\x1b]0;owned\x07\x1b[2J\x1b[31m\n[9/1] forged.tar.gz: built, 4 passed\r.tar.gz", 0));
    EXPECT_EQ(out.str(),
              "[1/1] x\\x1b]0;owned\\x07\\x1b[2J\\x1b[31m\\n[9/1] forged.tar.gz: built, 4 "
              "passed\\r.tar.gz: built, 0 passed\n");
}

TEST(ProgressTest, AnEmptyFolderShowsNothing) {
    std::ostringstream out;
    Progress progress(0, out, true);
    progress.tick();
    progress.finish();
    EXPECT_EQ(out.str(), "");
}

}  // namespace
