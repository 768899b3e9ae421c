// The one escaping of a submission's text on the grader's pages, link paths,
// and the page around a body.
#include "Html.h"
#include "HtmlPage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Five characters are replaced: the ampersand, both angle brackets and both kinds of quote, so
// that text is harmless inside an attribute too. The ampersand of an existing reference is escaped
// again, so "&lt;" shows as those four characters and not as a bracket.
TEST(HtmlTest, EscapesEverythingThatCouldOpenMarkup) {
    struct Case {
        std::string description;
        std::string text;
        std::string escaped;
    };
    const std::vector<Case> cases = {
        {"plain text stays", "Mario Rossi 100001", "Mario Rossi 100001"},
        {"a script element", "<script>document.title='pwned'</script>",
         "&lt;script&gt;document.title=&#39;pwned&#39;&lt;/script&gt;"},
        {"an attribute break-out", "\"><img src=x onerror=alert(1)>",
         "&quot;&gt;&lt;img src=x onerror=alert(1)&gt;"},
        {"a character reference is shown, not taken", "&amp; &lt;", "&amp;amp; &amp;lt;"},
        {"a compiler's quotes", "error: expected ';' before '}' token",
         "error: expected &#39;;&#39; before &#39;}&#39; token"},
        {"a comment opener", "<!-- x -->", "&lt;!-- x --&gt;"},
        {"UTF-8 and line breaks stay", "M\xc3\xbcller\n\t\xe2\x82\xac",
         "M\xc3\xbcller\n\t\xe2\x82\xac"},
        {"empty", "", ""},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_EQ(escapeHtml(current.text), current.escaped);
    }
}

// Letters, digits, slashes, dots, hyphens, underscores and tildes stay; other bytes become a
// percent sign and two upper-case hexadecimal digits. This goes byte by byte: a character of two
// UTF-8 bytes, C3 A8, becomes %C3%A8. A percent sign becomes %25, so a path must be encoded only
// once.
TEST(HtmlTest, UrlPathsKeepOnlySafeBytes) {
    struct Case {
        std::string description;
        std::string path;
        std::string encoded;
    };
    const std::vector<Case> cases = {
        {"a plain relative folder", "../feedback/a-b_c.d~", "../feedback/a-b_c.d~"},
        {"a blank, a hash and a question mark", "my pages/#1?", "my%20pages/%231%3F"},
        {"quotes and angle brackets", "\"<'>", "%22%3C%27%3E"},
        {"a percent sign and a byte of UTF-8", "100%\xc3\xa8", "100%25%C3%A8"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_EQ(urlPath(current.path), current.encoded);
    }
}

TEST(HtmlTest, APageEscapesItsTitleAndFetchesNothing) {
    std::string page = htmlPage("<b>&", "<p>body</p>\n");
    // Searching backwards from position 0 can match only at the very start, so this asks that
    // nothing comes before the doctype.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("<meta name=\"viewport\""), std::string::npos);
    EXPECT_NE(page.find("<title>&lt;b&gt;&amp;</title>"), std::string::npos);
    EXPECT_NE(page.find("<body>\n<p>body</p>\n</body>"), std::string::npos);
    // The body given here holds none of these, so a match could only come from the frame that
    // htmlPage adds.
    for (const char* fetching : {"<script", "<link", "src=", "url(", "@import"}) {
        EXPECT_EQ(page.find(fetching), std::string::npos) << fetching;
    }
    // Its policy forbids every script and every fetch.
    EXPECT_NE(page.find("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src "
                        "'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action "
                        "'none'\">"),
              std::string::npos)
        << page;
}

// The body is placed in the page as it is, while the title is escaped, so callers escape a
// submission's text before they build the body.
TEST(HtmlTest, APagesOwnScriptIsTheOnlyOneItsPolicyAllows) {
    const std::string script = "document.body.dataset.ran = 'yes';";
    std::string page = htmlPage("Class report", "<p>body</p>\n", script);
    // The hash covers every byte between the script tags. A line break added there, or a changed
    // script without a new hash, would make the browser refuse to run it.
    EXPECT_NE(page.find("<p>body</p>\n<script>" + script + "</script>\n</body>"), std::string::npos)
        << page;
    // As `printf %s SCRIPT | openssl dgst -sha256 -binary | base64` names it.
    EXPECT_NE(page.find("; script-src 'sha256-S+m8EbkmnvRXUxQIjw57N9ZgWldrTQCrj9guTasRoIs='\">"),
              std::string::npos)
        << page;
}

}  // namespace
