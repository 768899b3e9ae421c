/*
 * Appends markup to one string while a stack holds the names of the elements still open. Text and
 * attribute values pass through one escaping function on their way in, whereas tag names,
 * attribute names and whole markup are added as they are. open pushes a name, close checks and
 * pops it, and take hands the string over only when the stack is empty.
 */
#include "Html.h"

#include <stdexcept>

namespace {

// Plain ranges rather than isalnum, so the answer does not depend on the locale.
bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Text with the bytes that could open or end markup replaced by character
// references. An apostrophe ends nothing inside a value in double quotes,
// which is how the writer quotes every attribute, so it is left there.
std::string escaped(std::string_view text, bool apostrophes) {
    // Each input character is looked at once and the result never again, so the "&" of a reference
    // is not escaped a second time: "<" becomes "&lt;", not "&amp;lt;".
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                result += "&amp;";
                break;
            case '<':
                result += "&lt;";
                break;
            case '>':
                result += "&gt;";
                break;
            case '"':
                result += "&quot;";
                break;
            case '\'':
                result += apostrophes ? "&#39;" : "'";
                break;
            default:
                result += c;
        }
    }
    return result;
}

}  // namespace

std::string escapeHtml(std::string_view text) { return escaped(text, true); }

std::string urlPath(std::string_view path) {
    static const char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : path) {
        // The slash stays, so the path keeps its folders: "a b/c" becomes "a%20b/c".
        if (isUnreserved(c) || c == '/') {
            encoded += c;
            continue;
        }
        // A char may be signed; without the cast a byte above 127 could give a negative index into
        // digits. Byte 0xC3 gives "%C3".
        auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += digits[byte >> 4];
        encoded += digits[byte & 0xF];
    }
    return encoded;
}

void HtmlWriter::startTag(std::string_view tag, const Attributes& attributes) {
    html += '<';
    html += tag;
    for (const auto& attribute : attributes) {
        html += ' ';
        html += attribute.name;
        html += "=\"";
        html += escaped(attribute.value, false);
        html += '"';
    }
}

HtmlWriter& HtmlWriter::open(std::string_view tag, const Attributes& attributes) {
    startTag(tag, attributes);
    html += '>';
    // Keeps a copy of the name, as the view passed in may not outlive this call.
    opened.emplace_back(tag);
    return *this;
}

HtmlWriter& HtmlWriter::close(std::string_view tag) {
    std::string end = "</" + std::string(tag) + ">";
    // Both checks come before anything is written, so a failed close leaves the markup and the
    // stack as they were. The empty stack is asked about first because back() needs an element.
    if (opened.empty()) throw std::logic_error(end + " ends no element");
    if (opened.back() != tag) throw std::logic_error(end + " would end <" + opened.back() + ">");
    html += end;
    opened.pop_back();
    return *this;
}

HtmlWriter& HtmlWriter::element(std::string_view tag, std::string_view content) {
    return element(tag, {}, content);
}

HtmlWriter& HtmlWriter::element(std::string_view tag, const Attributes& attributes,
                                std::string_view content) {
    return open(tag, attributes).text(content).close(tag);
}

HtmlWriter& HtmlWriter::empty(std::string_view tag, const Attributes& attributes) {
    // Uses startTag rather than open, so nothing is pushed and no close is expected.
    startTag(tag, attributes);
    html += '>';
    return *this;
}

HtmlWriter& HtmlWriter::shape(std::string_view tag, const Attributes& attributes) {
    startTag(tag, attributes);
    html += "/>";
    return *this;
}

HtmlWriter& HtmlWriter::text(std::string_view content) {
    html += escapeHtml(content);
    return *this;
}

HtmlWriter& HtmlWriter::line() {
    html += '\n';
    return *this;
}

// Neither escaped nor checked: elements left open inside this markup are not on the stack, so take
// cannot notice them.
HtmlWriter& HtmlWriter::markup(std::string_view whole) {
    html += whole;
    return *this;
}

std::string HtmlWriter::take() {
    if (!opened.empty()) throw std::logic_error("<" + opened.back() + "> is not closed");
    std::string written;
    // The swap leaves the writer empty, ready to start another page.
    written.swap(html);
    return written;
}
