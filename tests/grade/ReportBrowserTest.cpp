// The grader's pages as a browser shows them: a small class is graded with
// --report and --feedback, headless Chromium renders the pages, and the
// rendered DOM must agree with the CSV and keep hostile signatures as text.
#include "Chromium.h"
#include "Files.h"
#include "PageText.h"
#include "RunProgram.h"
#include "Submissions.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string hostileScript = "<script>document.title='pwned'</script>";
const std::string hostileImage = "\"><img src=x onerror=alert(1)>";

// About a class's worth of cases: right, faulty, broken and hostile.
std::map<std::string, std::vector<Member>> fixtureClass() {
    Member hostileSource{"build/ArchivioMusicale.cpp",
                         "#error \"" + hostileScript + hostileImage + "\"\n"};
    return {
        {"alice.tar.gz", submission(examinee("Correct"), "Alice Bianchi 100001\n")},
        {"bruno.tar.gz", submission(gradeExaminee("WrongOnEmpty2"), "Bruno Bassi, 100002\n")},
        {"dario.tar.gz", submission(examinee("AllWrong"), "Dario Dini\n")},
        {"elena.tar.gz", submission(hostileSource, "Elena Esposito\n")},
        {"hugo.tar.gz", submission(gradeExaminee("CrashesInTest2"), "Hugo Hoxha\n")},
        {"ivo.tar.gz", submission(gradeExaminee("LoopsInTest3"), "Ivo Izzo\n")},
        {"mallory.tar.gz", submission(examinee("Correct"), hostileScript + "\n")},
        {"nina o'neil.tar.gz", submission(gradeExaminee("WrongOnEmpty2"), hostileImage + "\n")},
        {"oscar.tar.gz",
         submission(examinee("Correct"), "=HYPERLINK(\"http://x.example\",\"y\")\n")},
    };
}

// The value of the attribute `name` in `html`, at its first occurrence.
std::string attribute(const std::string& html, const std::string& name) {
    return textOf(between(html, name + "=\"", "\""));
}

// A CSV cell shows the text with "'" before it where a spreadsheet would take it for a formula.
std::string shownInCsv(const std::string& text) {
    bool formula = !text.empty() && std::string("=+-@\t\r").find(text.front()) != std::string::npos;
    return formula ? "'" + text : text;
}

// No element of the hostile texts exists and the page's title is its own.
void expectHostileTextStayedText(const std::string& dom, const std::string& title) {
    EXPECT_NE(dom.find("<title>" + title + "</title>"), std::string::npos) << dom;
    EXPECT_EQ(dom.find("pwned</title>"), std::string::npos);
    EXPECT_EQ(dom.find("<script"), std::string::npos);
    EXPECT_EQ(dom.find("<img"), std::string::npos);
    EXPECT_EQ(dom.find("onerror=\""), std::string::npos);
}

// The class is graded once; every test reads the same pages.
class ReportBrowserTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch = new TemporaryFolder;
        fs::create_directory(submissions());
        fs::create_directory(reportFile().parent_path());
        for (const auto& [archive, members] : fixtureClass()) {
            writeArchive((submissions() / archive).string(), members);
        }
        grading = new ProgramResult(
            runProgram({GRADE_PROGRAM, "--timeout", "1", "--jobs", "4", "--csv", csvFile().string(),
                        "--report", reportFile().string(), "--feedback", feedbackFolder().string(),
                        submissions().string()}));
    }
    static void TearDownTestSuite() {
        delete grading;
        delete scratch;
    }

    void SetUp() override {
        ASSERT_EQ(grading->exitCode, 0) << grading->err;
        ASSERT_NE(chromiumPath(), "") << "no chromium on PATH and no KIT_CHROMIUM";
    }

    static fs::path submissions() { return scratch->path / "submissions"; }
    static fs::path csvFile() { return scratch->path / "grades.csv"; }
    // In a folder of its own, so that its links must climb to the feedback pages.
    static fs::path reportFile() { return scratch->path / "report" / "class.html"; }
    static fs::path feedbackFolder() { return scratch->path / "feedback"; }

    static std::vector<std::vector<std::string>> csvRows() {
        std::vector<std::vector<std::string>> records = parseCsv(readFile(csvFile()));
        return {records.begin() + 1, records.end()};
    }

    static TemporaryFolder* scratch;
    static ProgramResult* grading;
};

TemporaryFolder* ReportBrowserTest::scratch = nullptr;
ProgramResult* ReportBrowserTest::grading = nullptr;

TEST_F(ReportBrowserTest, TheTableShowsEveryRowOfTheCsv) {
    std::string dom = renderedDom(reportFile());
    std::vector<std::vector<std::string>> rows =
        tableRows(between(dom, "<tbody>", "</tbody>", "<table class=\"grades\">"));
    std::vector<std::vector<std::string>> csv = csvRows();
    ASSERT_EQ(csv.size(), fixtureClass().size());
    ASSERT_EQ(rows.size(), csv.size()) << dom;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(csv[row][0]);
        ASSERT_EQ(rows[row].size(), csv[row].size());
        for (std::size_t column = 0; column < csv[row].size(); ++column) {
            EXPECT_EQ(shownInCsv(textOf(rows[row][column])), csv[row][column]);
        }
    }
    EXPECT_EQ(csv[6][2], hostileScript);
    EXPECT_EQ(csv[7][2], hostileImage);
    expectHostileTextStayedText(dom, "Class report");
}

TEST_F(ReportBrowserTest, TheCountsAreTheCsvs) {
    std::string dom = renderedDom(reportFile());
    std::vector<std::vector<std::string>> csv = csvRows();

    std::map<std::string, int> builds;
    for (const auto& row : csv) ++builds[row[3]];
    std::map<std::string, int> shownBuilds;
    for (const auto& cells : tableRows(between(dom, "<tbody>", "</tbody>", "id=\"builds\""))) {
        ASSERT_EQ(cells.size(), 2u);
        shownBuilds[textOf(cells[0])] = std::stoi(textOf(cells[1]));
    }
    EXPECT_EQ(shownBuilds, builds);

    std::vector<std::vector<std::string>> rates =
        tableRows(between(dom, "<tbody>", "</tbody>", "id=\"pass-rates\""));
    ASSERT_EQ(rates.size(), 4u);
    for (std::size_t test = 0; test < 4; ++test) {
        SCOPED_TRACE(test + 1);
        auto passes = std::count_if(csv.begin(), csv.end(),
                                    [&](const auto& row) { return row[4 + test] == "pass"; });
        std::string share = textOf(rates[test][2]);
        EXPECT_EQ(share.substr(0, share.find(" (")),
                  std::to_string(passes) + " of " + std::to_string(csv.size()));
    }

    std::string histogram = between(dom, "<svg id=\"histogram\"", "</svg>");
    for (int passed = 0; passed <= 4; ++passed) {
        SCOPED_TRACE(passed);
        auto count = std::count_if(csv.begin(), csv.end(),
                                   [&](const auto& row) { return std::stoi(row[8]) == passed; });
        std::string column =
            between(histogram, "data-passed=\"" + std::to_string(passed) + "\"", "</g>");
        EXPECT_EQ(attribute(column, "data-count"), std::to_string(count));
        // The count is written above the column too.
        EXPECT_NE(column.find(">" + std::to_string(count) + "</text>"), std::string::npos);
    }
}

TEST_F(ReportBrowserTest, EveryRowLinksToAFeedbackPageThatShowsTheSameRow) {
    std::string dom = renderedDom(reportFile());
    std::vector<std::vector<std::string>> rows =
        tableRows(between(dom, "<tbody>", "</tbody>", "<table class=\"grades\">"));
    std::vector<fs::path> pages;
    for (const auto& cells : rows) {
        std::string link = attribute(cells[0], "href");
        SCOPED_TRACE(link);
        ASSERT_EQ(link.rfind("../feedback/", 0), 0u);
        fs::path page = reportFile().parent_path() / link;
        EXPECT_TRUE(fs::is_regular_file(page));
        pages.push_back(page);
    }
    std::vector<fs::path> written{fs::directory_iterator(feedbackFolder()),
                                  fs::directory_iterator()};
    std::sort(pages.begin(), pages.end());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(pages.size(), written.size());

    // The page of the archive whose name needs encoding, with a hostile signature.
    std::string page = renderedDom(feedbackFolder() / "nina_20o_27neil.tar.gz.html");
    expectHostileTextStayedText(page, "Feedback: nina o'neil.tar.gz");
    std::vector<std::vector<std::string>> row = tableRows(between(page, "<tbody>", "</tbody>"));
    ASSERT_EQ(row.size(), 1u);
    std::vector<std::string> expected = csvRows()[7];
    ASSERT_EQ(row[0].size(), expected.size());
    for (std::size_t column = 0; column < expected.size(); ++column) {
        EXPECT_EQ(shownInCsv(textOf(row[0][column])), expected[column]);
    }
}

TEST_F(ReportBrowserTest, ACompileErrorPageShowsTheCompilersHostileMessagesAsText) {
    std::string dom = renderedDom(feedbackFolder() / "elena.tar.gz.html");
    expectHostileTextStayedText(dom, "Feedback: elena.tar.gz");
    std::string messages = textOf(between(dom, "<pre>", "</pre>", "id=\"compiler\""));
    EXPECT_NE(messages.find("build/ArchivioMusicale.cpp:1:2: error: #error \"" + hostileScript +
                            hostileImage + "\""),
              std::string::npos)
        << messages;
}

TEST_F(ReportBrowserTest, AScreenshotOfTheReportIsTaken) {
    // KIT_REPORT_SCREENSHOT keeps it, e.g. for the README.
    const char* kept = std::getenv("KIT_REPORT_SCREENSHOT");
    fs::path screenshot = kept != nullptr ? fs::absolute(kept) : scratch->path / "report.png";
    expectScreenshot(reportFile(), screenshot, 1000, 1000);
}

}  // namespace
