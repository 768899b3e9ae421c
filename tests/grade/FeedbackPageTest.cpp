// A submission's feedback page: its file name, the compiler's messages, what
// each failed test shows, and hostile text kept as text.
#include "FeedbackFiles.h"
#include "FeedbackPage.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string hostileScript = "<script>document.title='pwned'</script>";
// The leading quote and > would close an attribute value and its tag if the page wrote this text
// unescaped inside one.
const std::string hostileImage = "\"><img src=x onerror=alert(1)>";

bool onlySafeCharacters(const std::string& name) {
    // Finding no character outside the list means the name is made only of these; an empty name
    // passes too.
    return name.find_first_not_of(
               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
               "0123456789._-") == std::string::npos;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The next search starts one character after the last find, so overlapping finds count: "aa"
    // is found twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// No element or attribute of the page came from the hostile texts.
void expectNoMarkupFromHostileText(const std::string& page) {
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<img"), std::string::npos);
    // The closing > is part of the search because the escaped text rightly still holds
    // onerror=alert(1), followed there by &gt;.
    EXPECT_EQ(page.find("onerror=alert(1)>"), std::string::npos);
    // The escaped forms must be present, or a page that simply dropped the texts would pass. A
    // test that calls this therefore has to put both hostile strings into its grade.
    EXPECT_NE(page.find("&lt;script&gt;document.title=&#39;pwned&#39;&lt;/script&gt;"),
              std::string::npos);
    EXPECT_NE(page.find("&quot;&gt;&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
}

TEST(FeedbackPageTest, FileNamesAreSafeAndReadable) {
    struct Case {
        std::string description;
        std::string archive;
        std::string page;
    };
    // A byte that is not kept becomes an underscore and its two lowercase hex digits: a blank is
    // _20, a slash _2f, and ò, two bytes in UTF-8, gives _c3_b2. The underscore is escaped too, as
    // _5f, since it starts every escape.
    const std::vector<Case> cases = {
        {"a plain archive", "alice.tar.gz", "alice.tar.gz.html"},
        {"a blank and a quote", "Mario Rossi's.tar.gz", "Mario_20Rossi_27s.tar.gz.html"},
        {"an underscore stands for itself no longer", "a_b.tar.gz", "a_5fb.tar.gz.html"},
        {"a path", "../x.tar.gz", ".._2fx.tar.gz.html"},
        {"markup", "<b>.tar.gz", "_3cb_3e.tar.gz.html"},
        {"UTF-8", "Nicol\xc3\xb2.tar.gz", "Nicol_c3_b2.tar.gz.html"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_EQ(feedbackFileName(current.archive), current.page);
    }
}

TEST(FeedbackPageTest, TwoArchivesNeverShareAPage) {
    // With "1.tar.gz" and ".html" added, this name comes to 253 characters, just under the limit
    // checked below.
    std::string longName(240, 'x');
    std::string longUnusual;
    // Each è is two bytes, so 90 of them would take 540 characters when escaped. Such a name has
    // to be shortened, and the two archives built from it differ only in their last letter, which
    // must still tell their pages apart.
    for (int i = 0; i < 90; ++i) longUnusual += "\xc3\xa8";
    // Some names look like the escaped form of others: "a b" gives a_20b, so the archive a_20b
    // must become a_5f20b.
    const std::vector<std::string> archives = {
        "a b.tar.gz",       "a_b.tar.gz",      "a?b.tar.gz",          "a_20b.tar.gz",
        "a_5fb.tar.gz",     "A b.tar.gz",      longName + "1.tar.gz", longName + "2.tar.gz",
        longUnusual + ".a", longUnusual + ".b"};
    std::set<std::string> pages;
    for (const auto& archive : archives) {
        SCOPED_TRACE(archive);
        std::string page = feedbackFileName(archive);
        EXPECT_TRUE(onlySafeCharacters(page)) << page;
        // Common file systems allow a file name of at most 255 bytes.
        EXPECT_LE(page.size(), 255u);
        pages.insert(page);
    }
    // The set drops duplicates, so equal sizes mean that no two archives got the same page name.
    EXPECT_EQ(pages.size(), archives.size());
}

TEST(FeedbackPageTest, ACompileErrorShowsTheCompilersMessagesEscaped) {
    Grade grade;
    grade.archive = "elena.tar.gz";
    grade.build = "compile error";
    grade.compilerMessages = "build/ArchivioMusicale.cpp:1: error: " + hostileScript +
                             "\nbuild/ArchivioMusicale.cpp:2: error: " + hostileImage +
                             "\n[cut: 1234 more bytes]";
    grade.signature = hostileScript;
    std::string page = feedbackPage(grade);
    EXPECT_NE(page.find("<title>Feedback: elena.tar.gz</title>"), std::string::npos);
    EXPECT_NE(page.find("ArchivioMusicale.cpp:2: error"), std::string::npos);
    // The closing tag follows the last message directly: the page adds no line break of its own.
    EXPECT_NE(page.find("\n[cut: 1234 more bytes]</pre>"), std::string::npos);
    expectNoMarkupFromHostileText(page);
}

TEST(FeedbackPageTest, ShortCompilerMessagesAreShownWhole) {
    Grade grade;
    grade.archive = "fabio.tar.gz";
    grade.build = "link error";
    grade.compilerMessages = "/usr/bin/ld: undefined reference to `ArchivioMusicale::metodo4()'\n";
    std::string page = feedbackPage(grade);
    // The apostrophe is escaped while the backtick stays, and the final line break is kept.
    EXPECT_NE(page.find("<pre>/usr/bin/ld: undefined reference to "
                        "`ArchivioMusicale::metodo4()&#39;\n</pre>"),
              std::string::npos);
}

TEST(FeedbackPageTest, EachFailedTestShowsItsKindDetailAndSmallestList) {
    Grade grade;
    grade.archive = "bruno.tar.gz";
    grade.signature = hostileImage;
    grade.build = "built";
    // The list counts from 0 and the feedback's test numbers from 1, so the failure at index 1 is
    // test 2 and the crash at index 3 is test 4.
    grade.tests = {TestResult{Verdict::Pass, 0}, TestResult{Verdict::Fail, 0},
                   TestResult{Verdict::Pass, 0}, TestResult{Verdict::Crash, 11}};
    grade.passed = 2;
    const std::string explanation =
        "Smallest failing list: the empty archive.\nOn the empty archive your metodo2 returns "
        "0; the reference returns -1.\n";
    // Values go by position. The flag after the explanation marks a list that may not be the
    // smallest, and only test 4 sets it. A query that throws has no answer, hence the nullopt
    // before the reference's 0.
    grade.feedback = {
        {2, "different results", "", explanation, false, 0, -1, std::nullopt},
        {4, "exception", hostileScript, "  1. [" + hostileImage + ", a, 1, 0, b]\n", true,
         std::nullopt, 0, std::nullopt},
    };
    std::string page = feedbackPage(grade);
    // With an empty detail, the explanation follows the heading with no paragraph between. It
    // holds no character that needs escaping, so it can be compared as it is.
    EXPECT_NE(page.find("<h2>Test 2: different results</h2>\n<pre>" + explanation + "</pre>"),
              std::string::npos);
    // Test 4 has the verdict Crash above, yet its heading reads "exception": the words come from
    // the feedback's kind.
    EXPECT_NE(page.find("<h2>Test 4: exception</h2>\n<p>&lt;script&gt;"), std::string::npos);
    EXPECT_EQ(occurrences(page, "may not be the smallest"), 1u);
    // Together with the count of one, this places the notice under test 4 and not under test 2.
    EXPECT_LT(page.find("Test 4: exception"), page.find("may not be the smallest"));
    EXPECT_EQ(page.find("Every test passes"), std::string::npos);
    EXPECT_EQ(page.find("compiler"), std::string::npos);
    expectNoMarkupFromHostileText(page);
}

}  // namespace
