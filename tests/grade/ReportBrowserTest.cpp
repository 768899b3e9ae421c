// The grader's pages as a browser shows them: a small class is graded with
// --report and --feedback, headless Chromium renders the pages, and the
// rendered DOM must agree with the CSV and keep hostile text as text. The
// report's table is worked as a person would: a script that clicks headings
// and types into the filter is added to a copy of the page, and what each
// step left in the table is read from the DOM.
#include "Chromium.h"
#include "Files.h"
#include "KitVersionCheck.h"
#include "PageText.h"
#include "RunProgram.h"
#include "Sha256.h"
#include "Submissions.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string hostileScript = "<script>document.title='pwned'</script>";
const std::string hostileImage = "\"><img src=x onerror=alert(1)>";

const std::string hostileName = "zora<img src=x onerror=alert(2)>.tar.gz";

// About a class's worth of cases: right, faulty, broken and hostile; three
// copies of one faulty source and two of another; names whose natural order
// is not their byte order.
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
        {"s2.tar.gz", submission(examinee("SortsOwnList"), "Sara Sala\n")},
        {"s10.tar.gz", submission(gradeExaminee("WrongOnEmpty2"), "Silvio Santi\n")},
        {"s100.tar.gz", submission(examinee("SortsOwnList"), "Sofia Serra\n")},
        {hostileName, submission(examinee("Correct"), "Zora Zanetti\n")},
    };
}

// The fixture's archives in natural order, as the rows must come.
const std::vector<std::string> naturalOrder = {
    "alice.tar.gz", "bruno.tar.gz",   "dario.tar.gz",       "elena.tar.gz", "hugo.tar.gz",
    "ivo.tar.gz",   "mallory.tar.gz", "nina o'neil.tar.gz", "oscar.tar.gz", "s2.tar.gz",
    "s10.tar.gz",   "s100.tar.gz",    hostileName};

// The copies of one source.
const std::vector<std::string> wrongOnEmptyCopies = {"bruno.tar.gz", "nina o'neil.tar.gz",
                                                     "s10.tar.gz"};
const std::vector<std::string> sortsOwnListCopies = {"s2.tar.gz", "s100.tar.gz"};

// The value of the attribute `name` in `html`, at its first occurrence.
std::string attribute(const std::string& html, const std::string& name) {
    return textOf(between(html, name + "=\"", "\""));
}

// A CSV cell shows the text with "'" before it where a spreadsheet would take it for a formula.
std::string shownInCsv(const std::string& text) {
    bool formula = !text.empty() && std::string("=+-@\t\r").find(text.front()) != std::string::npos;
    return formula ? "'" + text : text;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// No element of the hostile texts exists, the page's title is its own, and
// the only scripts are the page's own.
void expectHostileTextStayedText(const std::string& dom, const std::string& title,
                                 std::size_t ownScripts) {
    EXPECT_NE(dom.find("<title>" + title + "</title>"), std::string::npos) << dom;
    EXPECT_EQ(dom.find("pwned</title>"), std::string::npos);
    EXPECT_EQ(occurrences(dom, "<script"), ownScripts);
    EXPECT_EQ(dom.find("<script>document"), std::string::npos);
    EXPECT_EQ(dom.find("<img"), std::string::npos);
    EXPECT_EQ(dom.find("onerror=\""), std::string::npos);
}

// Clicks and typing, as a script run after the page's own: each step writes
// the archives of the rows then shown, one a line, into <pre id="seen-NAME">,
// after a first line naming each sorted heading and its direction.
const std::string workingTheTable = R"js(
(function () {
  var table = document.querySelector("table.grades");
  var seen = function (name) {
    var lines = [];
    table.querySelectorAll("th[aria-sort]").forEach(function (th) {
      lines.push(th.textContent + " " + th.getAttribute("aria-sort"));
    });
    Array.prototype.forEach.call(table.tBodies[0].rows, function (row) {
      if (!row.hidden) lines.push(row.cells[0].textContent);
    });
    var pre = document.createElement("pre");
    pre.id = "seen-" + name;
    pre.textContent = lines.join("\n") + "\n";
    document.body.appendChild(pre);
  };
  var click = function (column) {
    Array.prototype.find.call(table.tHead.rows[0].cells, function (th) {
      return th.textContent === column;
    }).querySelector("button").click();
  };
  var filter = document.getElementById("filter");
  var type = function (text) {
    filter.value = text;
    filter.dispatchEvent(new Event("input"));
  };
  seen("loaded");
  click("passed");
  seen("passed-once");
  click("passed");
  seen("passed-twice");
  click("archive");
  seen("archive-once");
  click("archive");
  seen("archive-twice");
  click("archive");
  type("BRUNO");
  seen("filter-bruno");
  type("s1");
  seen("filter-s1");
  type("<" + "script>");
  seen("filter-script");
  type("");
  seen("filter-nothing");
})();
)js";

const std::string policyScripts = "; script-src 'sha256-";

// A copy of the page beside it, with `edit` done to its text.
template <typename Edit>
fs::path editedCopy(const fs::path& page, const std::string& name, Edit edit) {
    std::string html = readFile(page);
    EXPECT_NE(html.find(policyScripts), std::string::npos) << "the page allows no script";
    edit(html);
    fs::path copy = page.parent_path() / name;
    std::ofstream(copy, std::ios::binary) << html;
    return copy;
}

// A copy with `script` run after the page's own. Its policy is kept, with the
// script's digest added to the scripts it allows when `allowed`.
fs::path withScript(const fs::path& page, const std::string& script, bool allowed) {
    return editedCopy(page, allowed ? "worked.html" : "foreign.html", [&](std::string& html) {
        if (allowed) {
            html.insert(html.find(policyScripts) + std::string("; script-src ").size(),
                        "'sha256-" + sha256Base64(script) + "' ");
        }
        html.insert(html.rfind("</body>"), "<script>" + script + "</script>\n");
    });
}

// A copy whose policy lets no script run, as with scripts switched off (a
// browser with scripts off dumps no DOM).
fs::path withoutScripts(const fs::path& page) {
    return editedCopy(page, "scriptless.html", [&](std::string& html) {
        std::size_t start = html.find(policyScripts);
        html.erase(start, html.find('"', start) - start);
    });
}

// The lines of <pre id="seen-NAME">.
std::vector<std::string> seenAt(const std::string& dom, const std::string& name) {
    std::string text = textOf(between(dom, "<pre id=\"seen-" + name + "\">", "</pre>"));
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> withFirst(std::string first, std::vector<std::string> rest) {
    rest.insert(rest.begin(), std::move(first));
    return rest;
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
        // A zone east of UTC by hours and minutes, written as a POSIX rule.
        ProgramOptions zone;
        zone.environment = {"TZ=IST-5:30"};
        gradingStarted = std::chrono::system_clock::now();
        grading = new ProgramResult(
            runProgram({GRADE_PROGRAM, "--timeout", "1", "--jobs", "4", "--csv", csvFile().string(),
                        "--report", reportFile().string(), "--feedback", feedbackFolder().string(),
                        submissions().string()},
                       zone));
        gradingEnded = std::chrono::system_clock::now();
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

    // The CSV's row of an archive.
    static std::vector<std::string> csvRowOf(const std::string& archive) {
        for (const auto& row : csvRows()) {
            if (row[0] == archive) return row;
        }
        ADD_FAILURE() << "no row for " << archive;
        return {};
    }

    static TemporaryFolder* scratch;
    static ProgramResult* grading;
    static std::chrono::system_clock::time_point gradingStarted;
    static std::chrono::system_clock::time_point gradingEnded;
};

TemporaryFolder* ReportBrowserTest::scratch = nullptr;
ProgramResult* ReportBrowserTest::grading = nullptr;
std::chrono::system_clock::time_point ReportBrowserTest::gradingStarted;
std::chrono::system_clock::time_point ReportBrowserTest::gradingEnded;

TEST_F(ReportBrowserTest, TheTableShowsEveryRowOfTheCsvInNaturalOrder) {
    std::string dom = renderedDom(reportFile());
    std::vector<std::vector<std::string>> rows =
        tableRows(between(dom, "<tbody>", "</tbody>", "<table class=\"grades\">"));
    std::vector<std::vector<std::string>> csv = csvRows();
    ASSERT_EQ(csv.size(), fixtureClass().size());
    ASSERT_EQ(rows.size(), csv.size()) << dom;
    std::vector<std::string> archives;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(csv[row][0]);
        archives.push_back(csv[row][0]);
        ASSERT_EQ(rows[row].size(), csv[row].size());
        for (std::size_t column = 0; column < csv[row].size(); ++column) {
            if (column == 1) continue;
            EXPECT_EQ(shownInCsv(textOf(rows[row][column])), csv[row][column]);
        }
        // The digest shows its first 12 hex digits, and the whole in the cell's title.
        ASSERT_EQ(csv[row][1].size(), 64u) << testing::PrintToString(csv[row]);
        EXPECT_EQ(textOf(rows[row][1]), csv[row][1].substr(0, 12));
        EXPECT_NE(dom.find("title=\"" + csv[row][1] + "\">" + csv[row][1].substr(0, 12) + "</td>"),
                  std::string::npos);
    }
    EXPECT_EQ(archives, naturalOrder);
    std::vector<std::string> byteOrder = naturalOrder;
    std::sort(byteOrder.begin(), byteOrder.end());
    EXPECT_NE(byteOrder, naturalOrder) << "the fixture must tell the two orders apart";
    EXPECT_EQ(csvRowOf("mallory.tar.gz")[2], hostileScript);
    EXPECT_EQ(csvRowOf("nina o'neil.tar.gz")[2], hostileImage);
    expectHostileTextStayedText(dom, "Class report", 1);
}

TEST_F(ReportBrowserTest, TheRunSaysWhenItRanAndWithWhichKit) {
    std::string dom = renderedDom(reportFile());
    std::string started = attribute(between(dom, "<time id=\"run-started\"", ">"), "datetime");
    EXPECT_NE(dom.find("datetime=\"" + started + "\">" + started + "</time>"), std::string::npos);
    std::tm local{};
    int offsetHours = 0, offsetMinutes = 0;
    char sign = 0;
    ASSERT_EQ(std::sscanf(started.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%2d:%2d", &local.tm_year,
                          &local.tm_mon, &local.tm_mday, &local.tm_hour, &local.tm_min,
                          &local.tm_sec, &sign, &offsetHours, &offsetMinutes),
              9)
        << started;
    EXPECT_EQ(started.size(), std::string("2024-05-06T17:33:04+05:30").size()) << started;
    EXPECT_EQ(started.substr(19), "+05:30");
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    auto utc = std::chrono::system_clock::from_time_t(timegm(&local) -
                                                      (offsetHours * 60 + offsetMinutes) * 60);
    EXPECT_GE(utc, std::chrono::time_point_cast<std::chrono::seconds>(gradingStarted));
    EXPECT_LE(utc, gradingEnded);

    std::string version = textOf(between(dom, "<dd id=\"run-version\">", "</dd>"));
    EXPECT_TRUE(isTheKitsVersion(version)) << version;
    EXPECT_EQ(textOf(between(dom, "<dd id=\"run-archives\">", "</dd>")), "13 read, 13 graded");
    EXPECT_NE(dom.find("<dt>Time limit</dt><dd>1 s a test</dd>"), std::string::npos);
    EXPECT_NE(dom.find("<dt>Jobs</dt><dd>4</dd>"), std::string::npos);
}

TEST_F(ReportBrowserTest, AClickOnAHeadingSortsItsColumnAndAnotherTheOtherWay) {
    std::string dom = renderedDom(withScript(reportFile(), workingTheTable, true));
    std::vector<std::vector<std::string>> csv = csvRows();
    auto sortedByPassed = [&](bool descending) {
        std::vector<std::vector<std::string>> rows = csv;
        // Ties keep the natural order of their archives.
        std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
            return descending ? std::stoi(a[8]) > std::stoi(b[8])
                              : std::stoi(a[8]) < std::stoi(b[8]);
        });
        std::vector<std::string> archives;
        for (const auto& row : rows) archives.push_back(row[0]);
        return archives;
    };
    std::vector<std::string> reversed(naturalOrder.rbegin(), naturalOrder.rend());
    EXPECT_EQ(seenAt(dom, "loaded"), withFirst("archive ascending", naturalOrder));
    EXPECT_EQ(seenAt(dom, "passed-once"), withFirst("passed ascending", sortedByPassed(false)));
    EXPECT_EQ(seenAt(dom, "passed-twice"), withFirst("passed descending", sortedByPassed(true)));
    EXPECT_NE(sortedByPassed(false), naturalOrder);
    EXPECT_EQ(seenAt(dom, "archive-once"), withFirst("archive ascending", naturalOrder));
    EXPECT_EQ(seenAt(dom, "archive-twice"), withFirst("archive descending", reversed));
    expectHostileTextStayedText(dom, "Class report", 2);
}

TEST_F(ReportBrowserTest, TheFilterKeepsTheRowsWhoseArchiveOrSignatureHoldsWhatIsTyped) {
    std::string dom = renderedDom(withScript(reportFile(), workingTheTable, true));
    std::string sorted = "archive ascending";
    EXPECT_EQ(seenAt(dom, "filter-bruno"), (std::vector<std::string>{sorted, "bruno.tar.gz"}));
    EXPECT_EQ(seenAt(dom, "filter-s1"),
              (std::vector<std::string>{sorted, "s10.tar.gz", "s100.tar.gz"}));
    // A signature's markup is only text to look for.
    EXPECT_EQ(seenAt(dom, "filter-script"), (std::vector<std::string>{sorted, "mallory.tar.gz"}));
    EXPECT_EQ(seenAt(dom, "filter-nothing"), withFirst(sorted, naturalOrder));
    EXPECT_NE(dom.find("<span id=\"shown\" aria-live=\"polite\">13 of 13 shown</span>"),
              std::string::npos);
}

TEST_F(ReportBrowserTest, WithoutScriptsEveryRowShowsInNaturalOrder) {
    std::string dom = renderedDom(withoutScripts(reportFile()));
    std::vector<std::string> archives;
    for (const auto& cells :
         tableRows(between(dom, "<tbody>", "</tbody>", "<table class=\"grades\">"))) {
        archives.push_back(textOf(cells[0]));
    }
    EXPECT_EQ(archives, naturalOrder);
    EXPECT_EQ(dom.find("id=\"filter\""), std::string::npos);
    EXPECT_EQ(dom.find("<button"), std::string::npos);
    EXPECT_EQ(dom.find("<tr hidden"), std::string::npos);
}

TEST_F(ReportBrowserTest, NoScriptButThePagesOwnRuns) {
    const std::string foreign = "document.title = 'pwned';";
    std::string dom = renderedDom(withScript(reportFile(), foreign, false));
    EXPECT_NE(dom.find("<title>Class report</title>"), std::string::npos);
    EXPECT_EQ(dom.find("pwned</title>"), std::string::npos);
    // The page's own script did run.
    EXPECT_NE(dom.find("id=\"filter\""), std::string::npos);
}

// Each failure group of a test on the page: its stated size and its members.
struct ShownGroup {
    std::size_t size;
    std::vector<std::string> members;
};

std::vector<ShownGroup> shownGroups(const std::string& dom, int test) {
    std::string start =
        "<section class=\"failures\" id=\"failures-test" + std::to_string(test) + "\">";
    std::string section = between(dom, start, "</section>");
    std::vector<ShownGroup> groups;
    const std::string groupStart = "<div class=\"failure-group\" data-size=\"";
    for (std::size_t at = section.find(groupStart); at != std::string::npos;
         at = section.find(groupStart, at + 1)) {
        std::string group = section.substr(at, section.find("</div>", at) - at);
        ShownGroup shown{std::stoul(between(group, "data-size=\"", "\"")), {}};
        std::string members = between(group, "<ul class=\"members", "</ul>");
        for (std::size_t item = members.find("<li>"); item != std::string::npos;
             item = members.find("<li>", item + 1)) {
            shown.members.push_back(textOf(between(members.substr(item), "<li>", "</li>")));
        }
        groups.push_back(shown);
    }
    return groups;
}

TEST_F(ReportBrowserTest, IdenticalCopiesLandInOneGroup) {
    std::string dom = renderedDom(reportFile());
    std::vector<ShownGroup> groups = shownGroups(dom, 2);
    ASSERT_FALSE(groups.empty()) << dom;
    auto groupOf = [&](const std::string& archive) {
        for (std::size_t group = 0; group < groups.size(); ++group) {
            const auto& members = groups[group].members;
            if (std::find(members.begin(), members.end(), archive) != members.end()) return group;
        }
        return groups.size();
    };
    for (const auto& copies : {wrongOnEmptyCopies, sortsOwnListCopies}) {
        SCOPED_TRACE(copies.front());
        std::size_t group = groupOf(copies.front());
        ASSERT_LT(group, groups.size());
        for (const auto& copy : copies) EXPECT_EQ(groupOf(copy), group) << copy;
    }
    EXPECT_NE(groupOf(wrongOnEmptyCopies.front()), groupOf(sortsOwnListCopies.front()));
    // Every submission that failed test 2 is in exactly one group, the largest first.
    std::vector<std::string> failing;
    for (const auto& row : csvRows()) {
        if (row[5] != "pass" && row[5] != "not built") failing.push_back(row[0]);
    }
    std::vector<std::string> grouped;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        EXPECT_EQ(groups[group].size, groups[group].members.size());
        if (group > 0) {
            EXPECT_GE(groups[group - 1].size, groups[group].size);
        }
        grouped.insert(grouped.end(), groups[group].members.begin(), groups[group].members.end());
    }
    std::sort(failing.begin(), failing.end());
    std::sort(grouped.begin(), grouped.end());
    EXPECT_EQ(grouped, failing);
    // A group's members link to their feedback pages.
    EXPECT_NE(dom.find("<li><a href=\"../feedback/s10.tar.gz.html\">s10.tar.gz</a></li>"),
              std::string::npos);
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
    expectHostileTextStayedText(page, "Feedback: nina o'neil.tar.gz", 0);
    std::vector<std::vector<std::string>> row = tableRows(between(page, "<tbody>", "</tbody>"));
    ASSERT_EQ(row.size(), 1u);
    // The student's own page shows the whole digest, to compare with the receipt.
    std::vector<std::string> expected = csvRowOf("nina o'neil.tar.gz");
    ASSERT_EQ(row[0].size(), expected.size());
    for (std::size_t column = 0; column < expected.size(); ++column) {
        EXPECT_EQ(shownInCsv(textOf(row[0][column])), expected[column]);
    }
}

TEST_F(ReportBrowserTest, ACompileErrorPageShowsTheCompilersHostileMessagesAsText) {
    std::string dom = renderedDom(feedbackFolder() / "elena.tar.gz.html");
    expectHostileTextStayedText(dom, "Feedback: elena.tar.gz", 0);
    std::string messages = textOf(between(dom, "<pre>", "</pre>", "id=\"compiler\""));
    EXPECT_NE(messages.find("build/ArchivioMusicale.cpp:1:2: error: #error \"" + hostileScript +
                            hostileImage + "\""),
              std::string::npos)
        << messages;
}

// The picture is of the report as its script laid it out: every row in
// natural order, the filter box the script adds, the hostile text as text.
TEST_F(ReportBrowserTest, AScreenshotShowsTheReportWithEveryRow) {
    // KIT_REPORT_SCREENSHOT keeps it, e.g. for the README.
    const char* kept = std::getenv("KIT_REPORT_SCREENSHOT");
    fs::path screenshot = kept != nullptr ? fs::absolute(kept) : scratch->path / "report.png";
    std::string dom = takeScreenshot(reportFile(), screenshot, 1000, 2700);
    std::vector<std::string> archives;
    for (const auto& row :
         tableRows(between(dom, "<tbody>", "</tbody>", "<table class=\"grades\">"))) {
        if (!row.empty()) archives.push_back(textOf(row[0]));
    }
    EXPECT_EQ(archives, naturalOrder) << dom;
    EXPECT_NE(dom.find("id=\"filter\""), std::string::npos) << dom;
    expectHostileTextStayedText(dom, "Class report", 1);
}

}  // namespace
