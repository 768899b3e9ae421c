/*
 * Turns byte offsets of tokens into 1-based line ranges and prints them. The constructor records
 * where lines start, lineOf searches that ascending list, and coveredLines sorts and joins the
 * ranges that rangesText writes out.
 */
#include "SourceLines.h"

#include <algorithm>

SourceLines::SourceLines(const std::string& text) : starts{0} {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A newline that ends the text opens no further line: "a\nb\n" gives the starts 0 and 2.
        if (text[i] == '\n' && i + 1 < text.size()) starts.push_back(i + 1);
    }
}

std::size_t SourceLines::lineOf(std::size_t offset) const {
    auto after = std::upper_bound(starts.begin(), starts.end(), offset);
    return static_cast<std::size_t>(after - starts.begin());
}

std::vector<LineRange> coveredLines(const SourceLines& lines, const std::vector<Token>& tokens,
                                    const std::vector<std::uint32_t>& covered) {
    std::vector<LineRange> ranges;
    for (std::uint32_t token : covered) {
        if (token >= tokens.size()) continue;
        std::size_t first = lines.lineOf(tokens[token].begin);
        std::size_t last = lines.lineOf(tokens[token].end > 0 ? tokens[token].end - 1 : 0);
        ranges.emplace_back(first, std::max(first, last));
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<LineRange> joined;
    for (const auto& range : ranges) {
        // The + 1 joins neighbours too: 12-14 and 15-20 become 12-20.
        if (!joined.empty() && range.first <= joined.back().second + 1) {
            joined.back().second = std::max(joined.back().second, range.second);
        } else {
            joined.push_back(range);
        }
    }
    return joined;
}

std::string rangesText(const std::vector<LineRange>& ranges) {
    std::string text;
    for (const auto& [first, last] : ranges) {
        if (!text.empty()) text += ", ";
        text += std::to_string(first);
        if (last != first) text += "\u2013" + std::to_string(last);
    }
    return text;
}
