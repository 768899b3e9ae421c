// The writer every page is made with: what a submission wrote reaches the
// markup only escaped, as an attribute's value or as text, and a page that
// ends an element it did not open, or leaves one open, is stopped.
#include "Html.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each case gets a writer of its own, and take() must return exactly the expected string, so a
// stray space or line break fails it too.
TEST(HtmlWriterTest, EscapesEveryValueAndText) {
    struct Case {
        std::string description;
        std::function<void(HtmlWriter&)> write;
        std::string html;
    };
    const std::vector<Case> cases = {
        {"a value that would end its quotes",
         [](HtmlWriter& page) {
             // The value starts with a quote and a bracket that would end the attribute and the
             // tag; as &quot;&gt; they stay inside title.
             page.element("a", {{"title", "\"><script>x</script>"}}, "a");
         },
         "<a title=\"&quot;&gt;&lt;script&gt;x&lt;/script&gt;\">a</a>"},
        {"an ampersand in a link",
         [](HtmlWriter& page) {
             page.element("a", {{"href", "p.html?a=1&b=2"}}, "p");
         },
         "<a href=\"p.html?a=1&amp;b=2\">p</a>"},
        {"an apostrophe ends nothing in double quotes, but is escaped in text",
         [](HtmlWriter& page) {
             // The same string goes in twice, so one expected line shows both rules: kept as it is
             // in the attribute, &#39; in the text.
             page.element("td", {{"data-label", "it's"}}, "it's");
         },
         "<td data-label=\"it's\">it&#39;s</td>"},
        {"text that would open markup",
         [](HtmlWriter& page) { page.open("p").text("<b>&</b>").close("p"); },
         "<p>&lt;b&gt;&amp;&lt;/b&gt;</p>"},
        {"elements in elements, one line each",
         [](HtmlWriter& page) {
             // Line breaks come only from line(): without these calls the list would be one
             // unbroken line.
             page.open("ul", {{"id", "x"}}).line().element("li", "one").line();
             page.element("li", "two").line().close("ul").line();
         },
         "<ul id=\"x\">\n<li>one</li>\n<li>two</li>\n</ul>\n"},
        {"an element without content, and a drawing's shape",
         [](HtmlWriter& page) {
             // Neither wbr nor rect is closed here, yet take() accepts the page, so empty() and
             // shape() must not count as open elements.
             page.text("a").empty("wbr").text("b");
             page.open("svg").shape("rect", {{"width", "10"}}).close("svg");
         },
         "a<wbr>b<svg><rect width=\"10\"/></svg>"},
        {"whole markup is kept as it is",
         [](HtmlWriter& page) { page.open("script").markup("a < b && c").close("script"); },
         "<script>a < b && c</script>"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        HtmlWriter page;
        current.write(page);
        EXPECT_EQ(page.take(), current.html);
    }
}

TEST(HtmlWriterTest, StopsAPageThatMisplacesAnEnd) {
    HtmlWriter wrongEnd;
    wrongEnd.open("table").open("tr");
    // table is open, but tr was opened after it and must end first: being open somewhere is not
    // enough.
    EXPECT_THROW(wrongEnd.close("table"), std::logic_error);

    HtmlWriter nothingOpen;
    EXPECT_THROW(nothingOpen.close("p"), std::logic_error);

    HtmlWriter leftOpen;
    // element() ends its own h2, so section alone is what makes take() throw.
    leftOpen.open("section").element("h2", "Builds");
    EXPECT_THROW(leftOpen.take(), std::logic_error);
}

}  // namespace
