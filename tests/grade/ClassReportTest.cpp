// The class report: the run's header, its counts of builds, pass rates and
// tests passed, where the class went wrong, the table of rows with its links,
// and hostile text kept as text.
#include "ClassReport.h"
#include "TableScript.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Outcomes go by position, so the first belongs to test1, and each Pass also raises the passed
// count. An archive that was not built gets an empty list and keeps the default outcomes. The list
// must not be longer than grade.tests.
Grade graded(const std::string& archive, const std::string& build,
             const std::vector<Verdict>& outcomes) {
    Grade grade;
    grade.archive = archive;
    grade.build = build;
    for (std::size_t test = 0; test < outcomes.size(); ++test) {
        grade.tests[test].outcome = outcomes[test];
        if (outcomes[test] == Verdict::Pass) ++grade.passed;
    }
    return grade;
}

// SaysWhatTheRunWas expects these values word for word, so change both together. Archives read and
// graded differ, so that swapping them would show. The start time is not set here.
RunFacts sampleRun() {
    RunFacts run;
    run.kitVersion = "0123abcd4567";
    run.timeoutSeconds = 10;
    run.compileOptions = {"-std=c++17", "-Wall", "-Wextra"};
    run.jobs = 4;
    run.archivesRead = 8;
    run.archivesGraded = 7;
    run.gradingTime = std::chrono::milliseconds(65400);
    return run;
}

// An empty feedback folder asks for a page without links to feedback pages.
std::string report(const std::vector<Grade>& grades, const std::string& feedbackFolder = "") {
    return classReport(grades, sampleRun(), feedbackFolder);
}

// The numbers expected by many tests below are counted from this class: four archives built, two
// compile errors and one unreadable. Tests passed are 4, 3, 2, 0, 0, 0 and 4, from a to g.
// Changing an outcome, or the order, moves those numbers and the indexes the tests use.
std::vector<Grade> sampleClass() {
    using O = Verdict;
    std::vector<Grade> grades = {
        graded("a.tar.gz", "built", {O::Pass, O::Pass, O::Pass, O::Pass}),
        graded("b.tar.gz", "built", {O::Pass, O::Fail, O::Pass, O::Pass}),
        graded("c.tar.gz", "built", {O::Pass, O::Crash, O::Pass, O::Timeout}),
        graded("d.tar.gz", "compile error", {}),
        graded("e.tar.gz", "compile error", {}),
        graded("f.tar.gz", "unreadable archive", {}),
        graded("g.tar.gz", "built", {O::Pass, O::Pass, O::Pass, O::Pass}),
    };
    // One text tries to open an element of its own, the next to close an attribute and its tag
    // first. HostileTextStaysText looks for both in escaped form.
    grades[1].signature = "<script>document.title='pwned'</script>";
    grades[2].notes = {"\"><img src=x onerror=alert(1)>"};
    return grades;
}

TEST(ClassReportTest, CountsTheBuildsInTheirUsualOrder) {
    std::string page = report(sampleClass());
    EXPECT_NE(page.find("<tbody>\n<tr><td>built</td><td class=\"number\">4</td></tr>\n"
                        "<tr><td>compile error</td><td class=\"number\">2</td></tr>\n"
                        "<tr><td>unreadable archive</td><td class=\"number\">1</td></tr>\n"
                        "</tbody>"),
              std::string::npos);
    EXPECT_NE(page.find("<p id=\"summary\">7 students.</p>"), std::string::npos);
}

// The shares are of all seven archives, not of the four that built. Archives without a build count
// as not passing, so even a test that every built submission passes reaches only 4 of 7.
TEST(ClassReportTest, ShowsEachTestsPassRateOverTheWholeClass) {
    std::string page = report(sampleClass());
    struct Case {
        std::string description;
        std::string test;
        // In 1000ths of the bar.
        std::string length;
        std::string share;
    };
    // The bar's length is cut down while the percentage is rounded. For test2, 2 of 7 is 285.7
    // thousandths, drawn as 285, but 28.57% is written as 29%. For test4, 3 of 7 gives 428 and
    // 43%.
    const std::vector<Case> cases = {
        {"every built submission passes", "test1", "571", "4 of 7 (57%)"},
        {"a failure and a crash", "test2", "285", "2 of 7 (29%)"},
        {"a timeout", "test4", "428", "3 of 7 (43%)"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_NE(page.find("<tr><td>" + current.test +
                            "</td><td><svg class=\"bar\" viewBox=\"0 0 1000 10\" "
                            "preserveAspectRatio=\"none\" aria-hidden=\"true\"><rect "
                            "width=\"1000\" height=\"10\" fill=\"#ddd\"/><rect width=\"" +
                            current.length +
                            "\" height=\"10\" fill=\"#2f7d32\"/></svg></td><td "
                            "class=\"number\">" +
                            current.share + "</td></tr>"),
                  std::string::npos);
    }
}

TEST(ClassReportTest, DrawsHowManySubmissionsPassedHowManyTests) {
    std::string page = report(sampleClass());
    // d, e and f passed nothing, c passed two, b three, a and g all four. Nobody passed exactly
    // one, and that column must still be there with a count of 0.
    const std::vector<std::pair<int, int>> expected = {{0, 3}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
    for (const auto& [passed, count] : expected) {
        SCOPED_TRACE(passed);
        EXPECT_NE(page.find("data-passed=\"" + std::to_string(passed) + "\" data-count=\"" +
                            std::to_string(count) + "\""),
                  std::string::npos);
    }
    // The tallest column takes the whole height, an empty one none.
    EXPECT_NE(page.find("data-count=\"3\"><rect x=\"20\" y=\"20\" width=\"40\" height=\"120\""),
              std::string::npos);
    // Columns stand 60 apart, from x 20 for zero tests to x 80 for one. They grow up from a base
    // at y 140, so the full height of 120 starts at y 20 and a height of 0 at y 140.
    EXPECT_NE(page.find("data-count=\"0\"><rect x=\"80\" y=\"140\" width=\"40\" height=\"0\""),
              std::string::npos);
}

TEST(ClassReportTest, RowsLinkToTheirFeedbackPagesOnlyWhenAskedTo) {
    std::vector<Grade> grades = sampleClass();
    // The name needs a different escape in each place. In the file name of the link the space
    // becomes _20 and the apostrophe _27, while the visible text keeps the space and writes the
    // apostrophe as an HTML entity. The folder goes into the link as given, its %20 untouched.
    grades[0].archive = "Mario Rossi's.tar.gz";
    std::string linked = report(grades, "../feedback%20pages/");
    EXPECT_NE(linked.find("<td data-label=\"archive\"><a "
                          "href=\"../feedback%20pages/Mario_20Rossi_27s.tar.gz.html\">Mario "
                          "Rossi&#39;s.tar.gz</a></td>"),
              std::string::npos);
    EXPECT_NE(linked.find("href=\"../feedback%20pages/g.tar.gz.html\">g.tar.gz</a>"),
              std::string::npos);
    std::string plain = report(grades);
    // Without a folder there must be no anchor anywhere on the page, and the name stands bare in
    // its cell.
    EXPECT_EQ(plain.find("<a "), std::string::npos);
    EXPECT_NE(plain.find("<td data-label=\"archive\">g.tar.gz</td>"), std::string::npos);
}

TEST(ClassReportTest, HostileTextStaysText) {
    std::string page = report(sampleClass(), "x/");
    // The search includes the word after the tag because the page has a script of its own, so a
    // bare tag would always be found.
    EXPECT_EQ(page.find("<script>document"), std::string::npos);
    EXPECT_EQ(page.find("<img"), std::string::npos);
    EXPECT_NE(page.find("<td data-label=\"signature\">&lt;script&gt;document.title=&#39;pwned&#39;"
                        "&lt;/script&gt;</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td data-label=\"notes\">&quot;&gt;&lt;img src=x onerror=alert(1)&gt;"
                        "</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<title>Class report</title>"), std::string::npos);
    // The one script is the page's own, at the end of its body.
    EXPECT_EQ(page.find("<script"), page.rfind("<script"));
    // Together with the check above, this pins the single script tag to the table script, directly
    // before the body closes.
    EXPECT_NE(page.find(std::string("<script>") + tableScript() + "</script>\n</body>"),
              std::string::npos);
}

TEST(ClassReportTest, SaysWhatTheRunWas) {
    std::string page = report(sampleClass());
    // The search is narrowed to the run's list, so that the same words elsewhere on the page
    // cannot satisfy it. If the list is missing, find gives npos and substr throws, which fails
    // the test.
    std::string run = page.substr(page.find("<dl class=\"run\""));
    run = run.substr(0, run.find("</dl>"));
    const std::vector<std::string> facts = {
        "<dt>Kit version</dt><dd id=\"run-version\">0123abcd4567</dd>",
        "<dt>Time limit</dt><dd>10 s a test</dd>",
        "<dt>Compile options</dt><dd><code>-std=c++17 -Wall -Wextra</code></dd>",
        "<dt>Jobs</dt><dd>4</dd>",
        "<dt>Archives</dt><dd id=\"run-archives\">8 read, 7 graded</dd>",
        "<dt>Grading took</dt><dd>1 min 05 s</dd>",
    };
    for (const auto& fact : facts) EXPECT_NE(run.find(fact), std::string::npos) << fact;
    // Only the opening of the time element is compared, since sampleRun gives no start time to
    // expect.
    EXPECT_NE(run.find("<dt>Graded at</dt><dd><time id=\"run-started\" datetime=\""),
              std::string::npos);
    // Feedback pages were not made, so no time was spent on them.
    EXPECT_EQ(run.find("Feedback"), std::string::npos);
}

TEST(ClassReportTest, TheTableShowsDigestsShortWithTheWholeInTheTitle) {
    std::vector<Grade> grades = sampleClass();
    // The digest is 64 characters, the first 32 all a, so the cell's twelve characters show that
    // it is cut from the front. The b half appears only in the title.
    grades[0].sha256 = std::string(32, 'a') + std::string(32, 'b');
    std::string page = report(grades);
    EXPECT_NE(page.find("<td data-label=\"sha256\" class=\"digest\" title=\"" + grades[0].sha256 +
                        "\">aaaaaaaaaaaa</td>"),
              std::string::npos);
    // An archive that could not be read has no digest to show.
    EXPECT_NE(page.find("<td data-label=\"sha256\" class=\"digest\"></td>"), std::string::npos);
}

TEST(ClassReportTest, TheHeadingsSayHowEachColumnSorts) {
    std::string page = report(sampleClass());
    EXPECT_NE(page.find("<thead><tr><th data-sort=\"natural\" aria-sort=\"ascending\">archive</th>"
                        "<th data-sort=\"title\">sha256</th><th data-sort=\"text\">signature</th>"
                        "<th data-sort=\"text\">build</th><th data-sort=\"text\">test1</th>"),
              std::string::npos);
    // Checked apart from the first headings because those of the other tests stand between the two
    // stretches and are not compared here.
    EXPECT_NE(page.find("<th data-sort=\"number\">passed</th><th data-sort=\"text\">notes</th>"),
              std::string::npos);
}

// Pass std::nullopt as the submission's result when it returned nothing, as after an exception or
// a crash. The smallest list stays unset unless the caller fills it in, and that decides which
// form the report takes.
TestFeedback failed(int test, const std::string& kind, std::optional<int> submissionResult,
                    int referenceResult) {
    TestFeedback failure;
    failure.test = test;
    failure.kind = kind;
    failure.submissionResult = submissionResult;
    failure.referenceResult = referenceResult;
    return failure;
}

// Nobody fails test1. a, b and c fail test2, where a and b fail alike and share a group while c
// stands alone. c and d fail test4 in different ways, so they make two groups of one.
TEST(ClassReportTest, ShowsWhereTheClassWentWrong) {
    using O = Verdict;
    std::vector<Grade> grades = {
        graded("a.tar.gz", "built", {O::Pass, O::Fail, O::Pass, O::Pass}),
        graded("b.tar.gz", "built", {O::Pass, O::Fail, O::Pass, O::Pass}),
        graded("c.tar.gz", "built", {O::Pass, O::Fail, O::Pass, O::Fail}),
        graded("d.tar.gz", "built", {O::Pass, O::Pass, O::Pass, O::Fail}),
    };
    TestFeedback emptyList = failed(2, "different results", 0, -1);
    // A list that is set but empty is not the same as an unset one: it means that the empty
    // archive itself makes the submission fail, and the report says so in words.
    emptyList.smallest = std::vector<Album>{};
    TestFeedback hostileList = failed(2, "exception", std::nullopt, 7);
    hostileList.detail = "<script>alert(1)</script>";
    hostileList.smallest = {Album("<b>bold</b>", "x", 3, CD, "y")};
    // This flag is what brings the warning that the search ran out of time.
    hostileList.mayNotBeSmallest = true;
    grades[0].feedback = {emptyList};
    grades[1].feedback = {emptyList};
    grades[2].feedback = {hostileList, failed(4, "changed list", 2, 2)};
    grades[3].feedback = {failed(4, "crash (SIGSEGV)", std::nullopt, 5)};
    std::string page = report(grades, "pages/");
    // The table of submissions links to the same pages, so the text is cut to the failures section
    // before the links are looked for.
    std::string failures = page.substr(page.find("<section id=\"failures\">"));
    failures = failures.substr(0, failures.find("<h2>Submissions</h2>"));

    EXPECT_NE(failures.find("<h3>test1 (metodo1)</h3>\n<p>No submission that built fails it.</p>"),
              std::string::npos);
    // The count of submissions and groups comes first and the larger group follows directly, since
    // the expected text joins the two.
    EXPECT_NE(failures.find("<p>3 submissions fail it, 2 groups.</p>\n<div class=\"failure-group\" "
                            "data-size=\"2\">\n<h4>2 submissions: different results</h4>\n<p>"
                            "Smallest failing list: the empty archive.</p>\n<p>On it the "
                            "submission&#39;s metodo2 returns 0; the reference returns -1.</p>\n"
                            "<ul class=\"members inline\"><li><a href=\"pages/a.tar.gz.html\">"
                            "a.tar.gz</a></li><li><a href=\"pages/b.tar.gz.html\">b.tar.gz</a>"
                            "</li></ul>"),
              std::string::npos)
        << failures;
    // Albums are numbered from 1 and printed with their markup escaped. The CD format comes out as
    // 0.
    EXPECT_NE(failures.find("<h4>1 submission: exception</h4>\n<p>Smallest failing list: 1 album:"
                            "</p>\n<pre>  1. [&lt;b&gt;bold&lt;/b&gt;, x, 3, 0, y]\n</pre>\n"
                            "<p class=\"warning\">The search ran out of time first"),
              std::string::npos)
        << failures;
    EXPECT_NE(failures.find("throws an exception (&lt;script&gt;alert(1)&lt;/script&gt;); the "
                            "reference returns 7.</p>"),
              std::string::npos);
    // Without a smallest list each member shows its own answers.
    EXPECT_NE(
        failures.find("<h4>1 submission: changed list</h4>\n<p>At the compare where each "
                      "failed:</p>\n<ul class=\"members\"><li><a href=\"pages/c.tar.gz.html\">"
                      "c.tar.gz</a>: both return 2, but the submission&#39;s metodo4 changes "
                      "its list</li>"),
        std::string::npos)
        << failures;
    // A missing result is worded as no answer. For c, just above, both results are 2 and the
    // changed list alone is the failure.
    EXPECT_NE(failures.find("d.tar.gz</a>: the submission&#39;s metodo4 gives no answer; the "
                            "reference returns 5</li>"),
              std::string::npos);
    // The page's own script lies outside the section cut out above, so here any script tag at all
    // would come from a submission.
    EXPECT_EQ(failures.find("<script>"), std::string::npos);
    EXPECT_EQ(failures.find("<b>"), std::string::npos);
}

// Superseded archives leave every count but stay in the table. With d and e gone, both compile
// errors go, and so does that row of the build table. The 4 passes of test1 are now out of 5,
// which is 80%, and the column for no tests passed falls from 3 to 1, leaving f.
TEST(ClassReportTest, CountsStudentsNotTheArchivesTheyHandedInBefore) {
    std::vector<Grade> grades = sampleClass();
    // d and e handed in again: their later archives are a and b.
    grades[3].supersededBy = "a.tar.gz";
    grades[4].supersededBy = "b.tar.gz";

    std::string page = report(grades);

    EXPECT_NE(page.find("<p id=\"summary\">5 students (7 archives, 2 of them superseded by a "
                        "later hand-in); the counts below are of the 5.</p>"),
              std::string::npos);
    EXPECT_NE(page.find("<tbody>\n<tr><td>built</td><td class=\"number\">4</td></tr>\n"
                        "<tr><td>unreadable archive</td><td class=\"number\">1</td></tr>\n"
                        "</tbody>"),
              std::string::npos);
    EXPECT_NE(page.find("<td class=\"number\">4 of 5 (80%)</td>"), std::string::npos);
    EXPECT_NE(page.find("data-passed=\"0\" data-count=\"1\""), std::string::npos);
    // Every archive keeps its row.
    EXPECT_NE(page.find("<td data-label=\"archive\">d.tar.gz</td>"), std::string::npos);
    EXPECT_NE(page.find("<td data-label=\"archive\">e.tar.gz</td>"), std::string::npos);
}

TEST(ClassReportTest, FlagsArchivesThatCarryTheSameSignature) {
    std::vector<Grade> grades = sampleClass();
    // In the sample only b carries a signature. The six archives without one must not be reported
    // as sharing it.
    EXPECT_EQ(report(grades).find("shared-signatures"), std::string::npos);
    grades[0].signature = "Mario <Rossi>";
    // This is f, the archive that could not be read. It is listed with the others all the same, in
    // the order of the grades.
    grades[5].signature = "Mario <Rossi>";
    grades[6].signature = "Mario <Rossi>";

    std::string page = report(grades);

    EXPECT_NE(page.find("<h2>Signatures on more than one archive</h2>\n<ul "
                        "id=\"shared-signatures\">\n<li><q>Mario &lt;Rossi&gt;</q>: a.tar.gz, "
                        "f.tar.gz, g.tar.gz</li>\n</ul>"),
              std::string::npos);
}

// With no students both the pass rates and the column heights would divide by zero. The share is
// then written without a percentage, and the chart still has its columns, each with a count of 0.
TEST(ClassReportTest, AnEmptyClassHasNothingToDivide) {
    std::string page = report({});
    EXPECT_NE(page.find("<p id=\"summary\">0 students.</p>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"number\">0 of 0</td>"), std::string::npos);
    EXPECT_NE(page.find("data-passed=\"0\" data-count=\"0\""), std::string::npos);
}

}  // namespace
