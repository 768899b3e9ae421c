// What the grader's HTML pages are written with: the one escaping of text
// that may come from a submission, a writer that applies it to every element,
// attribute and text of a page, and links to files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text with &, <, >, " and ' replaced by their character references: safe
// as an element's content and inside a quoted attribute value.
std::string escapeHtml(std::string_view text);

// A relative path made safe as a URL path: every byte but letters, digits and
// "-._~/" percent-encoded.
std::string urlPath(std::string_view path);

// One attribute of an element; its value is text, escaped by the writer.
struct Attribute {
    std::string_view name;
    std::string value;
};
using Attributes = std::vector<Attribute>;

// Writes a page's markup in order, one element at a time: tag and attribute
// names are the page's own, every attribute value (in double quotes) and
// every text is escaped here. Line breaks go where the page asks for them.
class HtmlWriter {
  public:
    // <tag name="value" ...>, ended by close(tag).
    HtmlWriter& open(std::string_view tag, const Attributes& attributes = {});
    // </tag>, which must end the element opened last: the page says what it
    // closes, and the writer throws std::logic_error when that is not so.
    HtmlWriter& close(std::string_view tag);
    // An element that holds text alone: <tag ...>text</tag>.
    HtmlWriter& element(std::string_view tag, std::string_view text);
    HtmlWriter& element(std::string_view tag, const Attributes& attributes, std::string_view text);
    // An element without content or end tag: <wbr>, <meta ...>.
    HtmlWriter& empty(std::string_view tag, const Attributes& attributes = {});
    // A drawing's element without content, closed in its start tag as SVG
    // wants it: <rect .../>.
    HtmlWriter& shape(std::string_view tag, const Attributes& attributes);
    HtmlWriter& text(std::string_view text);
    HtmlWriter& line();
    // Markup that is whole already: another writer's, or the page's own
    // script and styles.
    HtmlWriter& markup(std::string_view html);

    // The markup written; throws std::logic_error while an element is open.
    std::string take();

  private:
    void startTag(std::string_view tag, const Attributes& attributes);

    std::string html;
    std::vector<std::string> opened;
};
