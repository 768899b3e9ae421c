#include "NaturalOrder.h"

#include <cstddef>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The run of digits at `at`, without its leading zeros; `at` moves past it.
std::string_view digitsAt(std::string_view text, std::size_t& at) {
    while (at < text.size() && text[at] == '0') ++at;
    std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return text.substr(start, at - start);
}

// Below zero when `a` comes first, above when `b` does, zero when they are
// equal but for leading zeros.
int naturalCompare(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            std::string_view left = digitsAt(a, i);
            std::string_view right = digitsAt(b, j);
            // Without leading zeros, the longer number is the larger one.
            if (left.size() != right.size()) return left.size() < right.size() ? -1 : 1;
            if (int order = left.compare(right); order != 0) return order;
            continue;
        }
        auto left = static_cast<unsigned char>(a[i]);
        auto right = static_cast<unsigned char>(b[j]);
        if (left != right) return left < right ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace

bool naturalLess(std::string_view a, std::string_view b) {
    int order = naturalCompare(a, b);
    if (order != 0) return order < 0;
    return a < b;
}
