// The similarity page as a browser shows it: a small class with copies, a
// ring of three, a partial copy and hostile signatures and sources is graded
// with --similarity and --similarity-csv; headless Chromium renders the page,
// whose pairs must be the CSV's rows at or above the threshold, whose
// side-by-side views mark the same runs on both sides, and whose hostile
// texts stay text, and whose table of pairs fits the page.
#include "Chromium.h"
#include "Files.h"
#include "PageText.h"
#include "RunProgram.h"
#include "Sha256.h"
#include "Submissions.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string hostileScript = "<script>document.title='pwned'</script>";
const std::string hostileImage = "\"><img src=x onerror=alert(1)>";
constexpr int threshold = 80;

Member source(const std::string& fixture) {
    return fileFrom("ArchivioMusicale.cpp", fs::path(FIXTURES) / (fixture + ".cpp"));
}

// A working solution whose comment and string hold markup.
Member hostileSource() {
    std::string text = readFile(fs::path(FIXTURES) / "recursive.cpp");
    text = "// </pre>" + hostileScript + hostileImage + "\n" + text;
    text += "static const char* note = \"</mark>" + hostileScript + "\";\n";
    return {"build/ArchivioMusicale.cpp", text};
}

std::map<std::string, std::vector<Member>> fixtureClass() {
    return {
        {"anna.tar.gz", submission(source("maps"), "Anna Amato\n")},
        {"carla.tar.gz", submission(source("maps-light"), "=HYPERLINK(\"http://x.example\")\n")},
        {"dora.tar.gz", submission(source("maps-group"), "Dora Dal Monte\n")},
        {"enzo.tar.gz", submission(source("functional"), "Enzo Esposito\n")},
        {"fabio.tar.gz", submission(source("functional-partial"), hostileImage + "\n")},
        {"gino.tar.gz", submission(source("levels"), "Gino Galli\n")},
        {"mallory.tar.gz", submission(hostileSource(), hostileScript + "\n")},
        {"nina o'neil.tar.gz", submission(hostileSource(), "Nina O'Neil\n")},
    };
}

class SimilarityBrowserTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch = new TemporaryFolder;
        fs::create_directory(submissions());
        for (const auto& [archive, members] : fixtureClass()) {
            writeArchive((submissions() / archive).string(), members);
        }
        grading = new ProgramResult(
            runProgram({GRADE_PROGRAM, "--timeout", "5", "--jobs", "4", "--csv",
                        (scratch->path / "grades.csv").string(), "--similarity", page().string(),
                        "--similarity-csv", csvFile().string(), "--similarity-threshold",
                        std::to_string(threshold), submissions().string()}));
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
    static fs::path page() { return scratch->path / "similarity.html"; }
    static fs::path csvFile() { return scratch->path / "similarity.csv"; }

    static std::vector<std::vector<std::string>> csvRows() {
        std::vector<std::vector<std::string>> records = parseCsv(readFile(csvFile()));
        EXPECT_FALSE(records.empty());
        if (records.empty()) return {};
        // The first nine columns as they always were, the new ones after them.
        EXPECT_EQ(records[0],
                  (std::vector<std::string>{
                      "archive_a", "archive_b", "similarity",  "metodo1",     "metodo2",
                      "metodo3",   "metodo4",   "signature_a", "signature_b", "standing",
                      "flagged",   "graph1",    "graph2",      "graph3",      "graph4",
                      "tiling1",   "tiling2",   "tiling3",     "tiling4",     "independent_as_high",
                      "chance"}));
        return {records.begin() + 1, records.end()};
    }

    static TemporaryFolder* scratch;
    static ProgramResult* grading;
};

TemporaryFolder* SimilarityBrowserTest::scratch = nullptr;
ProgramResult* SimilarityBrowserTest::grading = nullptr;

// A CSV cell shows the text with "'" before it where a spreadsheet would take it for a formula.
std::string shownInCsv(const std::string& text) {
    bool formula = !text.empty() && std::string("=+-@\t\r").find(text.front()) != std::string::npos;
    return formula ? "'" + text : text;
}

TEST_F(SimilarityBrowserTest, TheCsvHoldsEveryPairMostSimilarFirst) {
    std::vector<std::vector<std::string>> rows = csvRows();
    std::size_t count = fixtureClass().size();
    ASSERT_EQ(rows.size(), count * (count - 1) / 2);
    std::set<std::pair<std::string, std::string>> pairs;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 21u);
        EXPECT_LT(rows[i][0], rows[i][1]);
        pairs.insert({rows[i][0], rows[i][1]});
        if (i > 0) {
            EXPECT_GE(std::stoi(rows[i - 1][2]), std::stoi(rows[i][2]));
        }
    }
    EXPECT_EQ(pairs.size(), rows.size());
    // The copies are on top: the ring of three, the hostile pair, the partial copy.
    std::set<std::pair<std::string, std::string>> top;
    for (std::size_t i = 0; i < 5; ++i) top.insert({rows[i][0], rows[i][1]});
    EXPECT_EQ(top, (std::set<std::pair<std::string, std::string>>{
                       {"anna.tar.gz", "carla.tar.gz"},
                       {"anna.tar.gz", "dora.tar.gz"},
                       {"carla.tar.gz", "dora.tar.gz"},
                       {"enzo.tar.gz", "fabio.tar.gz"},
                       {"mallory.tar.gz", "nina o'neil.tar.gz"}}));
    EXPECT_LT(std::stoi(rows[5][2]), threshold);
    // The signatures as signed, a formula defused.
    for (const auto& row : rows) {
        if (row[0] == "carla.tar.gz") {
            EXPECT_EQ(row[7], "'=HYPERLINK(\"http://x.example\")");
        }
        if (row[0] == "mallory.tar.gz") {
            EXPECT_EQ(row[7], hostileScript);
        }
    }
}

TEST_F(SimilarityBrowserTest, ThePageListsTheCsvsFlaggedRows) {
    std::string dom = renderedDom(page());
    std::vector<std::vector<std::string>> shown =
        tableRows(between(dom, "<tbody>", "</tbody>", "id=\"pairs\""));
    std::vector<std::vector<std::string>> expected;
    for (const auto& row : csvRows()) {
        if (row[10] == "yes") expected.push_back(row);
    }
    // The whole copies: the ring of three and the hostile pair.
    EXPECT_EQ(expected.size(), 4u) << readFile(csvFile()).substr(0, 1500);
    ASSERT_EQ(shown.size(), expected.size()) << dom;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ASSERT_GE(shown[i].size(), 9u);
        for (std::size_t column = 0; column < 9; ++column) {
            EXPECT_EQ(shownInCsv(textOf(shown[i][column])), expected[i][column]);
        }
    }
    // The partial copy, two queries of four, is not flagged as a whole, but
    // the queries it took are its highest, far above the other two.
    for (const auto& row : csvRows()) {
        if (row[0] != "enzo.tar.gz" || row[1] != "fabio.tar.gz") continue;
        EXPECT_EQ(row[10], "no");
        int lowestTaken = std::min(std::stoi(row[3]), std::stoi(row[4]));
        int highestOther = std::max(std::stoi(row[5]), std::stoi(row[6]));
        EXPECT_GE(lowestTaken, threshold);
        EXPECT_LT(highestOther, threshold / 2);
    }
    // The ring of three is one group.
    std::string groups = between(dom, "id=\"groups\"", "</section>");
    EXPECT_NE(groups.find("3 submissions, 3 pairs"), std::string::npos) << groups;
    for (const char* member : {"anna.tar.gz", "carla.tar.gz", "dora.tar.gz"}) {
        EXPECT_NE(groups.find(member), std::string::npos) << member;
    }
    EXPECT_EQ(groups.find("enzo.tar.gz"), std::string::npos);
}

// The run numbers of the marks on one side of a pair's view, and their colours.
std::map<std::string, std::string> marks(const std::string& side) {
    std::map<std::string, std::string> colours;
    for (std::size_t at = side.find("<mark"); at != std::string::npos;
         at = side.find("<mark", at + 1)) {
        std::string tag = side.substr(at, side.find('>', at) - at);
        colours[between(tag, "data-run=\"", "\"")] = between(tag, "background:", "\"");
    }
    return colours;
}

TEST_F(SimilarityBrowserTest, BothSidesOfAPairMarkTheSameRunsInTheSameColours) {
    std::string dom = renderedDom(page());
    for (int pair = 1; pair <= 4; ++pair) {
        SCOPED_TRACE(pair);
        std::string section =
            between(dom, "id=\"pair-" + std::to_string(pair) + "\"", "</section>");
        ASSERT_NE(section, "");
        std::string a = between(section, "class=\"code\"", "</pre>", "data-side=\"a\"");
        std::string b = between(section, "class=\"code\"", "</pre>", "data-side=\"b\"");
        std::map<std::string, std::string> marksA = marks(a), marksB = marks(b);
        EXPECT_GT(marksA.size(), 3u);
        EXPECT_EQ(marksA, marksB);
    }
}

// The distribution of all pairs with the flagged ones marked, what was left
// out, each side's line numbers and matched lines, the archives as links,
// and a page of each flagged pair alone.
TEST_F(SimilarityBrowserTest, EachFlaggedPairStandsOutAndCanBeShownAlone) {
    std::string dom = renderedDom(page());
    std::vector<std::vector<std::string>> rows = csvRows();
    std::size_t flaggedRows = 0;
    for (const auto& row : rows) flaggedRows += row[10] == "yes";
    std::string drawn = between(dom, "<svg", "</svg>", "id=\"distribution\"");
    std::size_t bins = 0, counted = 0, flaggedCounted = 0;
    for (std::size_t at = drawn.find("<rect"); at != std::string::npos;
         at = drawn.find("<rect", at + 1)) {
        std::string tag = drawn.substr(at, drawn.find('>', at) - at);
        ++bins;
        counted += std::stoul(between(tag, "data-count=\"", "\""));
        std::size_t flagged = std::stoul(between(tag, "data-flagged=\"", "\""));
        flaggedCounted += flagged;
        EXPECT_EQ(tag.find("class=\"bin flagged\"") != std::string::npos, flagged > 0) << tag;
    }
    EXPECT_EQ(bins, 20u);
    EXPECT_EQ(counted, rows.size());
    EXPECT_EQ(flaggedCounted, flaggedRows);
    EXPECT_NE(between(dom, "<li>", "</li>", "id=\"left-out\"").find("template"), std::string::npos);

    std::string section = between(dom, "id=\"pair-1\"", "</section>");
    ASSERT_NE(section, "");
    // Both names link to their archives.
    std::string heading = between(section, "<h3>", "</h3>");
    EXPECT_EQ(heading.find("<a class=\"archive\" href=\"file://"), heading.find("<a"));
    EXPECT_NE(heading.find("<a", heading.find("<a") + 1), std::string::npos);
    // Each side numbers every line of its source.
    for (const char* side : {"data-side=\"a\"", "data-side=\"b\""}) {
        std::string numbers = textOf(between(section, "class=\"line-numbers\"", "</pre>", side));
        std::string code = textOf(between(section, "class=\"code\"", "</pre>", side));
        std::size_t lines = static_cast<std::size_t>(std::count(code.begin(), code.end(), '\n')) +
                            (code.empty() || code.back() == '\n' ? 0 : 1);
        EXPECT_EQ(static_cast<std::size_t>(std::count(numbers.begin(), numbers.end(), '\n')), lines)
            << side;
    }
    std::string matched = between(section, "<ul class=\"matched-lines\">", "</ul>");
    EXPECT_NE(matched.find("class=\"lines-a\">lines "), std::string::npos) << matched;
    EXPECT_NE(matched.find("class=\"lines-b\">lines "), std::string::npos) << matched;

    // The pair alone, linked from its section, holds that pair and no other.
    std::string alone = between(section, "class=\"alone\" href=\"", "\"");
    ASSERT_EQ(alone, "similarity-pairs/pair-1.html");
    std::string own = renderedDom(scratch->path / alone);
    EXPECT_EQ(textOf(between(own, "<h3>", "</h3>")), textOf(heading));
    EXPECT_NE(own.find("data-side=\"a\""), std::string::npos);
    EXPECT_EQ(own.find("id=\"pair-2\""), std::string::npos);
    EXPECT_EQ(own.find("<script"), std::string::npos);
}

TEST_F(SimilarityBrowserTest, HostileSignaturesAndSourcesStayText) {
    std::string dom = renderedDom(page());
    EXPECT_NE(dom.find("<title>Similarity of submissions</title>"), std::string::npos);
    EXPECT_EQ(dom.find("pwned</title>"), std::string::npos);
    EXPECT_EQ(dom.find("<script"), std::string::npos);
    EXPECT_EQ(dom.find("<img"), std::string::npos);
    EXPECT_EQ(dom.find("onerror=\""), std::string::npos);
    std::string section = between(dom, "mallory.tar.gz", "</section>", "class=\"pair\"");
    std::string shown = textOf(section);
    EXPECT_NE(shown.find("// </pre>" + hostileScript + hostileImage), std::string::npos);
    EXPECT_NE(shown.find("\"</mark>" + hostileScript + "\""), std::string::npos);
    EXPECT_NE(shown.find("(" + hostileScript + ")"), std::string::npos);
}

// Measures the laid-out page into <pre id="measured">: whether the page is
// wider than the window, where each heading of the pairs table ends against
// its section's right edge, and each archive cell's name with a "|" where a
// line of it ends.
const std::string measuringScript = R"js(
(() => {
  const root = document.documentElement;
  const table = document.getElementById('pairs');
  const edge = table.closest('section').getBoundingClientRect().right;
  const lines = ['page ' + (root.scrollWidth > root.clientWidth ? 'wider' : 'fits')];
  for (const heading of table.querySelectorAll('thead th')) {
    const cut = heading.getBoundingClientRect().right > edge + 0.5;
    lines.push('heading ' + heading.textContent + ' ' + (cut ? 'cut' : 'inside'));
  }
  for (const name of table.querySelectorAll('tbody td[data-label^="archive"]')) {
    let shown = '', lineTop = null;
    const texts = document.createTreeWalker(name, NodeFilter.SHOW_TEXT);
    for (let node = texts.nextNode(); node; node = texts.nextNode()) {
      for (let i = 0; i < node.length; ++i) {
        const range = document.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        const box = range.getClientRects()[0];
        const top = box ? Math.round(box.top) : lineTop;
        if (lineTop !== null && top > lineTop) shown += '|';
        lineTop = top;
        shown += node.data[i];
      }
    }
    lines.push('name ' + shown);
  }
  const out = document.createElement('pre');
  out.id = 'measured';
  out.textContent = lines.join('\n');
  document.body.append(out);
})();
)js";

// A copy of the page beside it that runs the measuring script, allowed by its digest.
fs::path measuringCopy(const fs::path& page) {
    std::string html = readFile(page);
    const std::string policyEnd = "form-action 'none'";
    std::size_t at = html.find(policyEnd);
    EXPECT_NE(at, std::string::npos) << "the page's policy changed";
    if (at == std::string::npos) return page;
    html.insert(at + policyEnd.size(),
                "; script-src 'sha256-" + sha256Base64(measuringScript) + "'");
    html.insert(html.rfind("</body>"), "<script>" + measuringScript + "</script>\n");
    fs::path copy = page.parent_path() / "measured.html";
    std::ofstream(copy, std::ios::binary) << html;
    return copy;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

struct Window {
    std::string description;
    unsigned width;
    bool wholeTable;  // every column in sight
};

// A name may end a line only after a space, dot, dash, underscore or slash.
bool breaksSensibly(const std::string& shown) {
    for (std::size_t at = shown.find('|'); at != std::string::npos; at = shown.find('|', at + 1)) {
        if (at == 0 || std::string(" ._-/").find(shown[at - 1]) == std::string::npos) return false;
    }
    return true;
}

TEST_F(SimilarityBrowserTest, ThePairsTableFitsTheWindowAndItsNamesBreakOnlyBetweenParts) {
    const std::vector<Window> windows = {
        {"a laptop's page shows every column", 1100, true},
        {"a narrow window scrolls the table in its box, not the page", 700, false},
        {"a phone shows each pair as a card", 380, false},
    };
    fs::path measured = measuringCopy(page());
    for (const Window& window : windows) {
        SCOPED_TRACE(window.description);
        ProgramResult result = runChromium(
            {"--dump-dom", "--window-size=" + std::to_string(window.width) + ",1400"}, measured);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::string report = textOf(between(result.out, "<pre id=\"measured\">", "</pre>"));
        ASSERT_NE(report, "") << "the measuring script did not run";
        std::size_t headings = 0, names = 0;
        for (const std::string& line : linesOf(report)) {
            if (line.rfind("page ", 0) == 0) {
                EXPECT_EQ(line, "page fits");
            }
            if (line.rfind("heading ", 0) == 0 && window.wholeTable) {
                EXPECT_EQ(line.substr(line.rfind(' ') + 1), "inside") << line;
                ++headings;
            }
            if (line.rfind("name ", 0) == 0) {
                EXPECT_TRUE(breaksSensibly(line.substr(5))) << line;
                ++names;
            }
        }
        EXPECT_EQ(names, 8u) << report;
        if (window.wholeTable) {
            EXPECT_GE(headings, 11u) << report;
        }
    }
}

// The picture is of the page with its pairs: the rows at or above the
// threshold, the ring of three as one group.
TEST_F(SimilarityBrowserTest, AScreenshotShowsThePageWithItsPairs) {
    // KIT_SIMILARITY_SCREENSHOT keeps it, e.g. for the README.
    const char* kept = std::getenv("KIT_SIMILARITY_SCREENSHOT");
    fs::path screenshot = kept != nullptr ? fs::absolute(kept) : scratch->path / "similarity.png";
    std::string dom = takeScreenshot(page(), screenshot, 1100, 1400);
    EXPECT_NE(dom.find("<title>Similarity of submissions</title>"), std::string::npos) << dom;
    std::size_t atOrAbove = 0;
    for (const auto& row : csvRows()) atOrAbove += std::stoi(row[2]) >= threshold ? 1 : 0;
    EXPECT_GT(atOrAbove, 0u);
    EXPECT_EQ(tableRows(between(dom, "<tbody>", "</tbody>", "id=\"pairs\"")).size(), atOrAbove)
        << dom;
    EXPECT_NE(between(dom, "id=\"groups\"", "</section>").find("3 submissions, 3 pairs"),
              std::string::npos)
        << dom;
}

}  // namespace
