#include "PageText.h"

#include <algorithm>
#include <utility>
#include <vector>

std::string textOf(const std::string& html) {
    const std::vector<std::pair<std::string, char>> references = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::string text;
    bool inTag = false;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') inTag = true;
        if (inTag) {
            inTag = html[i] != '>';
            continue;
        }
        auto reference = std::find_if(references.begin(), references.end(), [&](const auto& r) {
            return html.compare(i, r.first.size(), r.first) == 0;
        });
        if (reference == references.end()) {
            text += html[i];
            continue;
        }
        text += reference->second;
        i += reference->first.size() - 1;
    }
    return text;
}

std::string between(const std::string& html, const std::string& start, const std::string& end,
                    const std::string& after) {
    std::size_t from = html.find(start, html.find(after));
    if (from == std::string::npos) return "";
    from += start.size();
    std::size_t to = html.find(end, from);
    return to == std::string::npos ? "" : html.substr(from, to - from);
}
