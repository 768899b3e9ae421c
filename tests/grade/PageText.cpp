/*
 * Takes HTML pages and CSV tables apart by plain text search, so that tests can compare what they
 * hold. The functions keep no state and can be chained: between cuts out a table's body, tableRows
 * splits it into cells of raw HTML, and textOf turns a cell into the text a reader sees. There is
 * no real HTML parser behind them, so nested tables are not told apart.
 */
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
        // Each reference is decoded once and its result is not looked at again, so "&amp;lt;"
        // gives "&lt;" and not "<".
        auto reference = std::find_if(references.begin(), references.end(), [&](const auto& r) {
            return html.compare(i, r.first.size(), r.first) == 0;
        });
        if (reference == references.end()) {
            text += html[i];
            continue;
        }
        text += reference->second;
        // One less than the length, as the loop adds the last step itself.
        i += reference->first.size() - 1;
    }
    return text;
}

std::string between(const std::string& html, const std::string& start, const std::string& end,
                    const std::string& after) {
    // An empty `after` is found at 0, so the whole page is searched; a missing one gives npos,
    // from which nothing is found.
    std::size_t from = html.find(start, html.find(after));
    if (from == std::string::npos) return "";
    from += start.size();
    std::size_t to = html.find(end, from);
    return to == std::string::npos ? "" : html.substr(from, to - from);
}

std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                // Two quotes inside a quoted field stand for one: "a""b" in quotes reads as a"b.
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            record.push_back(field);
            records.push_back(record);
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

std::vector<std::vector<std::string>> tableRows(const std::string& body) {
    std::vector<std::vector<std::string>> rows;
    for (std::size_t at = body.find("<tr"); at != std::string::npos;
         at = body.find("<tr", at + 1)) {
        // A row's start tag, with attributes or without.
        char next = at + 3 < body.size() ? body[at + 3] : '\0';
        // Passes over longer tag names that begin alike, such as <track>.
        if (next != '>' && next != ' ') continue;
        std::string row = body.substr(at, body.find("</tr>", at) - at);
        std::vector<std::string> cells;
        for (std::size_t cell = row.find("<td"); cell != std::string::npos;
             cell = row.find("<td", cell + 1)) {
            std::size_t open = row.find('>', cell) + 1;
            cells.push_back(row.substr(open, row.find("</td>", open) - open));
        }
        rows.push_back(cells);
    }
    return rows;
}
