// Feedback pages of a graded class: each failed test shows the smallest
// failing list that the explain tool finds for the same source, reduced here
// in sandboxed hosts, and a search that runs out of time says so.
#include "ArchiveWriter.h"
#include "Files.h"
#include "PageText.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void handIn(const fs::path& folder, const std::string& name, const fs::path& source) {
    writeArchive((folder / (name + ".tar.gz")).string(),
                 {{"build/ArchivioMusicale.cpp", readFile(source)},
                  {"build/CorrectQueries.h", readFile(fs::path(EXAMINEES) / "CorrectQueries.h")},
                  {"signature", name + "\n"}});
}

// The section of test `test` on the page, and the text of its <pre>.
struct TestSection {
    std::string html;
    std::string explanation;
};

TestSection sectionOf(const std::string& page, int test) {
    std::string start = "<section class=\"test\" id=\"test-" + std::to_string(test) + "\">";
    std::size_t at = page.find(start);
    if (at == std::string::npos) return {};
    std::string html = page.substr(at, page.find("</section>", at) - at);
    return {html, textOf(between(html, "<pre>", "</pre>"))};
}

std::string page(const fs::path& pages, const std::string& name) {
    return readFile(pages / (name + ".tar.gz.html"));
}

struct Case {
    std::string description;
    std::string examinee;
    int test;
    // Where the explain tool's report of the same failure starts to be the
    // page's explanation.
    std::string from;
};

TEST(FeedbackGradeTest, EachFailedTestShowsWhatTheExplainToolShows) {
    const std::vector<Case> cases = {
        {"a tie broken the wrong way", "TieGoesToLast", 1, "Smallest failing list"},
        {"a walk from the last album", "WalksFromLast", 4, "Smallest failing list"},
        {"a query that sorts its own list", "SortsItsList", 2, "Smallest failing list"},
        {"a query that throws", "ThrowsOnDanglingLink", 3, "Smallest failing list"},
        {"a query that keeps state between calls", "RemembersFirstAnswer", 1, "Loaded alone"},
    };
    TemporaryFolder folder;
    fs::path submissions = folder.path / "submissions";
    fs::create_directory(submissions);
    for (const auto& current : cases) {
        handIn(submissions, current.examinee,
               fs::path(EXPLAIN_EXAMINEES) / (current.examinee + ".cpp"));
    }
    handIn(submissions, "Correct", fs::path(EXAMINEES) / "Correct.cpp");
    handIn(submissions, "CrashesInTest2", fs::path(GRADE_EXAMINEES) / "CrashesInTest2.cpp");
    fs::path pages = folder.path / "pages";
    // The search's budget is wall-clock time: a busy machine must not cut it
    // short here, where the pages are compared with the explain tool's.
    ProgramResult graded =
        runProgram({GRADE_PROGRAM, "--timeout", "3", "--jobs", "4", "--feedback", pages.string(),
                    "--feedback-seconds", "600", submissions.string()});
    ASSERT_EQ(graded.exitCode, 0) << graded.err;

    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        std::string report = readFile(fs::path(EXPLAIN_EXPECTED) / (current.examinee + ".txt"));
        ASSERT_NE(report.find(current.from), std::string::npos);
        TestSection section = sectionOf(page(pages, current.examinee), current.test);
        EXPECT_EQ(section.explanation, report.substr(report.find(current.from)));
        EXPECT_EQ(section.html.find("may not be the smallest"), std::string::npos);
    }

    std::string right = page(pages, "Correct");
    EXPECT_NE(right.find("Correct"), std::string::npos);
    EXPECT_EQ(right.find("<section class=\"test\""), std::string::npos) << right;

    // One sentence for what became of the query, with what shows it at home.
    TestSection crash = sectionOf(page(pages, "CrashesInTest2"), 2);
    EXPECT_NE(crash.html.find("Test 2: crash (SIGSEGV)"), std::string::npos) << crash.html;
    EXPECT_NE(crash.html.find("<p>Your metodo2 was ended by SIGSEGV; at home, `make sanitize` "
                              "shows the line where it goes wrong.</p>"),
              std::string::npos)
        << crash.html;
    EXPECT_NE(crash.explanation.find(
                  "On the empty archive your metodo2 was ended by SIGSEGV; the reference returns "
                  "-1.\n"),
              std::string::npos)
        << crash.explanation;
}

TEST(FeedbackGradeTest, ASearchThatRunsOutOfTimeSaysSo) {
    TemporaryFolder folder;
    fs::path submissions = folder.path / "submissions";
    fs::create_directory(submissions);
    handIn(submissions, "LoopsOnCycle", fs::path(EXPLAIN_EXAMINEES) / "LoopsOnCycle.cpp");
    fs::path pages = folder.path / "pages";
    ProgramResult graded =
        runProgram({GRADE_PROGRAM, "--timeout", "2", "--feedback", pages.string(),
                    "--feedback-seconds", "1", submissions.string()});
    ASSERT_EQ(graded.exitCode, 0) << graded.err;
    TestSection loop = sectionOf(page(pages, "LoopsOnCycle"), 4);
    EXPECT_NE(loop.html.find("Test 4: timeout"), std::string::npos) << loop.html;
    // The limit is named: the test's, and the one each smaller list had.
    EXPECT_NE(loop.html.find("<p>Your metodo4 ran past the time limit of 2 s of CPU time; at "
                             "home, `make explain T=4` finds the smallest list on which it does "
                             "not end.</p>"),
              std::string::npos)
        << loop.html;
    EXPECT_NE(loop.explanation.find(" your metodo4 ran past the time limit of 2 s of CPU time; "
                                    "the reference returns "),
              std::string::npos)
        << loop.explanation;
    EXPECT_NE(loop.html.find("may not be the smallest"), std::string::npos) << loop.html;
    EXPECT_NE(loop.explanation.find("Paste into a scratch main"), std::string::npos);
}

}  // namespace
