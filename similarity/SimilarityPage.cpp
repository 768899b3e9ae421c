#include "SimilarityPage.h"

#include "Groups.h"
#include "Html.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <map>
#include <sstream>

namespace {

// Light colours that keep the text legible, told apart from their neighbours.
const std::array<const char*, 8> runColours = {"#ffe08a", "#9fd8ff", "#b8f0b0", "#ffc2d6",
                                               "#d9c8ff", "#ffd0a8", "#a8f0e6", "#e6e6a0"};

std::string queryName(std::size_t query) { return "metodo" + std::to_string(query + 1); }

std::string copiedQueries(const PairFigures& pair, int threshold) {
    std::string names;
    for (std::size_t query = 0; query < queryCount; ++query) {
        if (pair.queries[query] < threshold) continue;
        if (!names.empty()) names += ", ";
        names += queryName(query);
    }
    return names.empty() ? "none alone" : names;
}

std::string named(const SourceFile& source) {
    std::string text = "<span class=\"archive\">" + escapeHtml(source.name) + "</span>";
    if (!source.signature.empty()) {
        text += " <span class=\"signature\">(" + escapeHtml(source.signature) + ")</span>";
    }
    return text;
}

std::string pairAnchor(std::size_t rank) { return "pair-" + std::to_string(rank + 1); }

// An archive's name may break after a dot, dash, underscore or slash, and
// nowhere inside the pieces between them.
std::string breakableName(const std::string& name) {
    std::string html;
    for (std::size_t start = 0; start < name.size();) {
        std::size_t end = std::min(name.find_first_of("._-/", start), name.size() - 1) + 1;
        html += escapeHtml(std::string_view(name).substr(start, end - start));
        if (end < name.size()) html += "<wbr>";
        start = end;
    }
    return "<span class=\"archive\">" + html + "</span>";
}

enum class Look { Name, Number, Text };

// A figure is right-aligned; a signature, free text, may wrap anywhere.
std::string cell(const std::string& label, const std::string& html, Look look) {
    const char* classes[] = {"name", "number", "text"};
    return std::string("<td class=\"") + classes[static_cast<int>(look)] + "\" data-label=\"" +
           label + "\">" + html + "</td>";
}

// The four queries' figures share one heading, so that their narrow columns
// leave room for the names.
std::string pairsHead() {
    std::string top, queries;
    for (const char* column : {"archive_a", "archive_b", "similarity"}) {
        top += std::string("<th rowspan=\"2\">") + column + "</th>";
    }
    top += "<th colspan=\"" + std::to_string(queryCount) + "\">metodo</th>";
    for (const char* column : {"signature_a", "signature_b", "copied queries", "group"}) {
        top += std::string("<th rowspan=\"2\">") + column + "</th>";
    }
    for (std::size_t query = 0; query < queryCount; ++query) {
        queries += "<th title=\"" + queryName(query) + "\">" + std::to_string(query + 1) + "</th>";
    }
    return "<thead><tr>" + top + "</tr>\n<tr>" + queries + "</tr></thead>\n";
}

std::string pairsTable(const Comparison& comparison, const std::vector<std::size_t>& shown,
                       const std::map<std::size_t, std::size_t>& groupOfPair, int threshold) {
    std::string rows;
    for (std::size_t rank = 0; rank < shown.size(); ++rank) {
        const PairFigures& pair = comparison.pairs()[shown[rank]];
        const auto& sources = comparison.sources();
        rows += "<tr>" + cell("archive_a",
                              "<a href=\"#" + pairAnchor(rank) + "\">" +
                                  breakableName(sources[pair.a].name) + "</a>",
                              Look::Name);
        rows += cell("archive_b", breakableName(sources[pair.b].name), Look::Name);
        rows += cell("similarity", std::to_string(pair.similarity), Look::Number);
        for (std::size_t query = 0; query < queryCount; ++query) {
            rows += cell(queryName(query), std::to_string(pair.queries[query]), Look::Number);
        }
        rows += cell("signature_a", escapeHtml(sources[pair.a].signature), Look::Text);
        rows += cell("signature_b", escapeHtml(sources[pair.b].signature), Look::Text);
        rows += "<td data-label=\"copied queries\">" + copiedQueries(pair, threshold) + "</td>";
        auto group = groupOfPair.find(shown[rank]);
        rows += cell("group", group == groupOfPair.end() ? "" : std::to_string(group->second + 1),
                     Look::Number);
        rows += "</tr>\n";
    }
    // Too wide a table scrolls in its own box rather than widening the page.
    return "<div class=\"table-box\">\n<table id=\"pairs\" class=\"grades\">\n" + pairsHead() +
           "<tbody>\n" + rows + "</tbody>\n</table>\n</div>\n";
}

std::string groupsSection(const Comparison& comparison, const std::vector<SimilarGroup>& groups) {
    if (groups.empty()) return "";
    std::string body = "<section id=\"groups\">\n<h2>Groups of three or more</h2>\n";
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const SimilarGroup& group = groups[g];
        body += "<div class=\"group\" id=\"group-" + std::to_string(g + 1) + "\">\n<h3>Group " +
                std::to_string(g + 1) + ": " + std::to_string(group.members.size()) +
                " submissions, " + std::to_string(group.pairs.size()) +
                (group.pairs.size() == 1 ? " pair" : " pairs") + "</h3>\n<ul>\n";
        for (std::uint32_t member : group.members) {
            body += "<li>" + named(comparison.sources()[member]) + "</li>\n";
        }
        body += "</ul>\n</div>\n";
    }
    return body + "</section>\n";
}

// Which run marks each lexed token of one side of a pair.
std::vector<int> runsOfTokens(std::size_t tokenCount, const std::vector<MatchedRun>& runs,
                              bool sideA) {
    std::vector<int> runOfToken(tokenCount, -1);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        for (std::uint32_t token : sideA ? runs[run].tokensA : runs[run].tokensB) {
            if (token < tokenCount) runOfToken[token] = static_cast<int>(run);
        }
    }
    return runOfToken;
}

std::string sourceColumn(const Comparison& comparison, std::uint32_t source,
                         const std::vector<MatchedRun>& runs, bool sideA) {
    const SourceFile& file = comparison.sources()[source];
    const auto& tokens = comparison.tokens(source);
    return std::string("<div class=\"source\" data-side=\"") + (sideA ? "a" : "b") +
           "\" style=\"min-width:0\">\n<h4>" + named(file) + "</h4>\n<pre>" +
           markedSource(file.text, tokens, runsOfTokens(tokens.size(), runs, sideA)) +
           "</pre>\n</div>\n";
}

std::string pairSection(const Comparison& comparison, std::size_t rank, const PairFigures& pair,
                        int threshold) {
    std::vector<MatchedRun> runs = comparison.matchedRuns(pair.a, pair.b);
    std::string figures;
    for (std::size_t query = 0; query < queryCount; ++query) {
        if (!figures.empty()) figures += ", ";
        figures += queryName(query) + " " + std::to_string(pair.queries[query]) + "%";
    }
    return "<section class=\"pair\" id=\"" + pairAnchor(rank) + "\">\n<h3>" +
           std::to_string(rank + 1) + ". " + named(comparison.sources()[pair.a]) + " and " +
           named(comparison.sources()[pair.b]) + ": <span class=\"similarity\">" +
           std::to_string(pair.similarity) + "%</span></h3>\n<p>" + figures +
           ". Copied queries: <span class=\"copied\">" + copiedQueries(pair, threshold) +
           "</span>. " + std::to_string(runs.size()) +
           " matched runs.</p>\n"
           "<div class=\"side-by-side\" style=\"display:grid;"
           "grid-template-columns:repeat(auto-fit,minmax(22rem,1fr));gap:.8rem\">\n" +
           sourceColumn(comparison, pair.a, runs, true) +
           sourceColumn(comparison, pair.b, runs, false) + "</div>\n</section>\n";
}

std::string problemsSection(const Comparison& comparison) {
    std::string items;
    for (std::size_t i = 0; i < comparison.sources().size(); ++i) {
        if (comparison.problem(i).empty()) continue;
        items += "<li>" + named(comparison.sources()[i]) + ": " +
                 escapeHtml(comparison.problem(i)) + "</li>\n";
    }
    if (items.empty()) return "";
    return "<section id=\"problems\" class=\"warning\">\n<h2>Not compared</h2>\n<ul>\n" + items +
           "</ul>\n</section>\n";
}

}  // namespace

std::string markedSource(const std::string& text, const std::vector<Token>& tokens,
                         const std::vector<int>& runOfToken) {
    // Tokens the comparison skips (braces, qualifiers) inside a run belong
    // to it; a comment never does.
    std::vector<int> runs = runOfToken;
    for (std::size_t i = 0; i < tokens.size();) {
        if (runs[i] >= 0 || tokens[i].kind == TokenKind::Comment) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < tokens.size() && runs[end] < 0 && tokens[end].kind != TokenKind::Comment) {
            ++end;
        }
        if (i > 0 && end < tokens.size() && runs[i - 1] >= 0 && runs[i - 1] == runs[end]) {
            for (std::size_t k = i; k < end; ++k) runs[k] = runs[end];
        }
        i = end;
    }
    std::string html;
    std::size_t written = 0;
    for (std::size_t i = 0; i < tokens.size();) {
        if (runs[i] < 0) {
            ++i;
            continue;
        }
        std::size_t last = i;
        while (last + 1 < tokens.size() && runs[last + 1] == runs[i]) ++last;
        std::size_t begin = tokens[i].begin, end = tokens[last].end;
        if (begin < written || end > text.size()) {
            i = last + 1;
            continue;
        }
        int run = runs[i];
        html += escapeHtml(std::string_view(text).substr(written, begin - written));
        html += "<mark data-run=\"" + std::to_string(run) + "\" style=\"background:" +
                runColours[static_cast<std::size_t>(run) % runColours.size()] + "\">" +
                escapeHtml(std::string_view(text).substr(begin, end - begin)) + "</mark>";
        written = end;
        i = last + 1;
    }
    return html + escapeHtml(std::string_view(text).substr(std::min(written, text.size())));
}

namespace {

std::string standingText(double standing) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << standing;
    return text.str();
}

}  // namespace

std::string similarityPage(const Comparison& comparison, int threshold, double standing) {
    std::vector<std::size_t> shown = pairsAtOrAbove(comparison, threshold, standing);
    std::vector<SimilarGroup> groups = similarGroups(comparison, threshold, standing);
    std::map<std::size_t, std::size_t> groupOfPair;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t pair : groups[g].pairs) groupOfPair[pair] = g;
    }
    std::size_t count = comparison.sources().size();
    std::string body = "<h1>Similarity of submissions</h1>\n<p id=\"summary\">" +
                       std::to_string(count) + (count == 1 ? " submission, " : " submissions, ") +
                       std::to_string(comparison.pairs().size()) + " pairs compared; " +
                       std::to_string(shown.size()) + " flagged: at or above " +
                       std::to_string(threshold) + "% and " + standingText(standing) +
                       " robust standard deviations or more above the median pair. A query at "
                       "or above the percentage too counts as copied.</p>\n";
    body += problemsSection(comparison);
    body += groupsSection(comparison, groups);
    body += "<section>\n<h2>Pairs at or above " + std::to_string(threshold) + "%</h2>\n" +
            pairsTable(comparison, shown, groupOfPair, threshold) + "</section>\n";
    for (std::size_t rank = 0; rank < shown.size(); ++rank) {
        body += pairSection(comparison, rank, comparison.pairs()[shown[rank]], threshold);
    }
    return htmlPage("Similarity of submissions", body);
}
