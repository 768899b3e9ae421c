// The class report: its counts of builds, pass rates and tests passed, the
// table of rows with its links, and hostile text kept as text.
#include "ClassReport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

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
    grades[1].signature = "<script>document.title='pwned'</script>";
    grades[2].notes = {"\"><img src=x onerror=alert(1)>"};
    return grades;
}

TEST(ClassReportTest, CountsTheBuildsInTheirUsualOrder) {
    std::string page = classReport(sampleClass(), "");
    EXPECT_NE(page.find("<tbody>\n<tr><td>built</td><td class=\"number\">4</td></tr>\n"
                        "<tr><td>compile error</td><td class=\"number\">2</td></tr>\n"
                        "<tr><td>unreadable archive</td><td class=\"number\">1</td></tr>\n"
                        "</tbody>"),
              std::string::npos);
    EXPECT_NE(page.find("<p id=\"summary\">7 students.</p>"), std::string::npos);
}

TEST(ClassReportTest, ShowsEachTestsPassRateOverTheWholeClass) {
    std::string page = classReport(sampleClass(), "");
    struct Case {
        std::string description;
        std::string test;
        // In 1000ths of the bar.
        std::string length;
        std::string share;
    };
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
    std::string page = classReport(sampleClass(), "");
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
    EXPECT_NE(page.find("data-count=\"0\"><rect x=\"80\" y=\"140\" width=\"40\" height=\"0\""),
              std::string::npos);
}

TEST(ClassReportTest, RowsLinkToTheirFeedbackPagesOnlyWhenAskedTo) {
    std::vector<Grade> grades = sampleClass();
    grades[0].archive = "Mario Rossi's.tar.gz";
    std::string linked = classReport(grades, "../feedback%20pages/");
    EXPECT_NE(linked.find("<td data-label=\"archive\"><a "
                          "href=\"../feedback%20pages/Mario_20Rossi_27s.tar.gz.html\">Mario "
                          "Rossi&#39;s.tar.gz</a></td>"),
              std::string::npos);
    EXPECT_NE(linked.find("href=\"../feedback%20pages/g.tar.gz.html\">g.tar.gz</a>"),
              std::string::npos);
    std::string plain = classReport(grades, "");
    EXPECT_EQ(plain.find("<a "), std::string::npos);
    EXPECT_NE(plain.find("<td data-label=\"archive\">g.tar.gz</td>"), std::string::npos);
}

TEST(ClassReportTest, HostileTextStaysText) {
    std::string page = classReport(sampleClass(), "x/");
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<img"), std::string::npos);
    EXPECT_NE(page.find("<td data-label=\"signature\">&lt;script&gt;document.title=&#39;pwned&#39;"
                        "&lt;/script&gt;</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td data-label=\"notes\">&quot;&gt;&lt;img src=x onerror=alert(1)&gt;"
                        "</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<title>Class report</title>"), std::string::npos);
}

TEST(ClassReportTest, CountsStudentsNotTheArchivesTheyHandedInBefore) {
    std::vector<Grade> grades = sampleClass();
    // d and e handed in again: their later archives are a and b.
    grades[3].supersededBy = "a.tar.gz";
    grades[4].supersededBy = "b.tar.gz";

    std::string page = classReport(grades, "");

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
    EXPECT_EQ(classReport(grades, "").find("shared-signatures"), std::string::npos);
    grades[0].signature = "Mario <Rossi>";
    grades[5].signature = "Mario <Rossi>";
    grades[6].signature = "Mario <Rossi>";

    std::string page = classReport(grades, "");

    EXPECT_NE(page.find("<h2>Signatures on more than one archive</h2>\n<ul "
                        "id=\"shared-signatures\">\n<li><q>Mario &lt;Rossi&gt;</q>: a.tar.gz, "
                        "f.tar.gz, g.tar.gz</li>\n</ul>"),
              std::string::npos);
}

TEST(ClassReportTest, AnEmptyClassHasNothingToDivide) {
    std::string page = classReport({}, "");
    EXPECT_NE(page.find("<p id=\"summary\">0 students.</p>"), std::string::npos);
    EXPECT_NE(page.find("<td class=\"number\">0 of 0</td>"), std::string::npos);
    EXPECT_NE(page.find("data-passed=\"0\" data-count=\"0\""), std::string::npos);
}

}  // namespace
