#include "FeedbackFiles.h"

#include "Html.h"
#include "Sha256.h"

#include <cstddef>

namespace {

// Beyond this an encoded name is cut and the digest of the whole name added;
// a cut name is longer than any uncut one, so the two kinds never meet.
constexpr std::size_t longestEncodedName = 200;
constexpr std::size_t keptOfLongName = 150;

bool keptAsIs(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-';
}

}  // namespace

std::string feedbackFileName(const std::string& archive) {
    static const char digits[] = "0123456789abcdef";
    std::string encoded;
    for (char c : archive) {
        if (keptAsIs(c)) {
            encoded += c;
            continue;
        }
        auto byte = static_cast<unsigned char>(c);
        encoded += '_';
        encoded += digits[byte >> 4];
        encoded += digits[byte & 0xF];
    }
    if (encoded.size() > longestEncodedName) {
        encoded = encoded.substr(0, keptOfLongName) + "_" + sha256Hex(archive);
    }
    return encoded + ".html";
}

void archiveLink(HtmlWriter& page, const std::string& archive, const std::string& feedbackFolder) {
    if (feedbackFolder.empty()) {
        page.text(archive);
        return;
    }
    page.element("a", {{"href", feedbackFolder + feedbackFileName(archive)}}, archive);
}
