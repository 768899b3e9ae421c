#include "SimilarityPage.h"

#include "Groups.h"
#include "Html.h"
#include "HtmlPage.h"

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

void named(HtmlWriter& page, const SourceFile& source) {
    page.element("span", {{"class", "archive"}}, source.name);
    if (!source.signature.empty()) {
        page.text(" ").element("span", {{"class", "signature"}}, "(" + source.signature + ")");
    }
}

std::string pairAnchor(std::size_t rank) { return "pair-" + std::to_string(rank + 1); }

// An archive's name may break after a dot, dash, underscore or slash, and
// nowhere inside the pieces between them.
void breakableName(HtmlWriter& page, const std::string& name) {
    page.open("span", {{"class", "archive"}});
    for (std::size_t start = 0; start < name.size();) {
        std::size_t end = std::min(name.find_first_of("._-/", start), name.size() - 1) + 1;
        page.text(std::string_view(name).substr(start, end - start));
        if (end < name.size()) page.empty("wbr");
        start = end;
    }
    page.close("span");
}

enum class Look { Name, Number, Text };

// A cell, left open for its content. A figure is right-aligned; a
// signature, free text, may wrap anywhere.
HtmlWriter& openCell(HtmlWriter& page, const std::string& label, Look look) {
    const char* classes[] = {"name", "number", "text"};
    return page.open("td", {{"class", classes[static_cast<int>(look)]}, {"data-label", label}});
}

// The four queries' figures share one heading, so that their narrow columns
// leave room for the names.
void pairsHead(HtmlWriter& page) {
    page.open("thead").open("tr");
    for (const char* column : {"archive_a", "archive_b", "similarity"}) {
        page.element("th", {{"rowspan", "2"}}, column);
    }
    page.element("th", {{"colspan", std::to_string(queryCount)}}, "metodo");
    for (const char* column : {"signature_a", "signature_b", "copied queries", "group"}) {
        page.element("th", {{"rowspan", "2"}}, column);
    }
    page.close("tr").line().open("tr");
    for (std::size_t query = 0; query < queryCount; ++query) {
        page.element("th", {{"title", queryName(query)}}, std::to_string(query + 1));
    }
    page.close("tr").close("thead").line();
}

void pairsTable(HtmlWriter& page, const Comparison& comparison,
                const std::vector<std::size_t>& shown,
                const std::map<std::size_t, std::size_t>& groupOfPair, int threshold) {
    // Too wide a table scrolls in its own box rather than widening the page.
    page.open("div", {{"class", "table-box"}}).line();
    page.open("table", {{"id", "pairs"}, {"class", "grades"}}).line();
    pairsHead(page);
    page.open("tbody").line();
    for (std::size_t rank = 0; rank < shown.size(); ++rank) {
        const PairFigures& pair = comparison.pairs()[shown[rank]];
        const auto& sources = comparison.sources();
        page.open("tr");
        openCell(page, "archive_a", Look::Name).open("a", {{"href", "#" + pairAnchor(rank)}});
        breakableName(page, sources[pair.a].name);
        page.close("a").close("td");
        openCell(page, "archive_b", Look::Name);
        breakableName(page, sources[pair.b].name);
        page.close("td");
        openCell(page, "similarity", Look::Number)
            .text(std::to_string(pair.similarity))
            .close("td");
        for (std::size_t query = 0; query < queryCount; ++query) {
            openCell(page, queryName(query), Look::Number)
                .text(std::to_string(pair.queries[query]))
                .close("td");
        }
        openCell(page, "signature_a", Look::Text).text(sources[pair.a].signature).close("td");
        openCell(page, "signature_b", Look::Text).text(sources[pair.b].signature).close("td");
        page.element("td", {{"data-label", "copied queries"}}, copiedQueries(pair, threshold));
        auto group = groupOfPair.find(shown[rank]);
        openCell(page, "group", Look::Number)
            .text(group == groupOfPair.end() ? "" : std::to_string(group->second + 1))
            .close("td");
        page.close("tr").line();
    }
    page.close("tbody").line().close("table").line().close("div").line();
}

void groupsSection(HtmlWriter& page, const Comparison& comparison,
                   const std::vector<SimilarGroup>& groups) {
    if (groups.empty()) return;
    page.open("section", {{"id", "groups"}}).line().element("h2", "Groups of three or more");
    page.line();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const SimilarGroup& group = groups[g];
        page.open("div", {{"class", "group"}, {"id", "group-" + std::to_string(g + 1)}}).line();
        page.element("h3", "Group " + std::to_string(g + 1) + ": " +
                               std::to_string(group.members.size()) + " submissions, " +
                               std::to_string(group.pairs.size()) +
                               (group.pairs.size() == 1 ? " pair" : " pairs"));
        page.line().open("ul").line();
        for (std::uint32_t member : group.members) {
            page.open("li");
            named(page, comparison.sources()[member]);
            page.close("li").line();
        }
        page.close("ul").line().close("div").line();
    }
    page.close("section").line();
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

void markSource(HtmlWriter& page, const std::string& text, const std::vector<Token>& tokens,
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
        page.text(std::string_view(text).substr(written, begin - written));
        page.element("mark",
                     {{"data-run", std::to_string(run)},
                      {"style", std::string("background:") +
                                    runColours[static_cast<std::size_t>(run) % runColours.size()]}},
                     std::string_view(text).substr(begin, end - begin));
        written = end;
        i = last + 1;
    }
    page.text(std::string_view(text).substr(std::min(written, text.size())));
}

void sourceColumn(HtmlWriter& page, const Comparison& comparison, std::uint32_t source,
                  const std::vector<MatchedRun>& runs, bool sideA) {
    const SourceFile& file = comparison.sources()[source];
    const auto& tokens = comparison.tokens(source);
    page.open("div",
              {{"class", "source"}, {"data-side", sideA ? "a" : "b"}, {"style", "min-width:0"}});
    page.line().open("h4");
    named(page, file);
    page.close("h4").line().open("pre");
    markSource(page, file.text, tokens, runsOfTokens(tokens.size(), runs, sideA));
    page.close("pre").line().close("div").line();
}

void pairSection(HtmlWriter& page, const Comparison& comparison, std::size_t rank,
                 const PairFigures& pair, int threshold) {
    std::vector<MatchedRun> runs = comparison.matchedRuns(pair.a, pair.b);
    std::string figures;
    for (std::size_t query = 0; query < queryCount; ++query) {
        if (!figures.empty()) figures += ", ";
        figures += queryName(query) + " " + std::to_string(pair.queries[query]) + "%";
    }
    page.open("section", {{"class", "pair"}, {"id", pairAnchor(rank)}}).line();
    page.open("h3").text(std::to_string(rank + 1) + ". ");
    named(page, comparison.sources()[pair.a]);
    page.text(" and ");
    named(page, comparison.sources()[pair.b]);
    page.text(": ").element("span", {{"class", "similarity"}},
                            std::to_string(pair.similarity) + "%");
    page.close("h3").line().open("p").text(figures + ". Copied queries: ");
    page.element("span", {{"class", "copied"}}, copiedQueries(pair, threshold));
    page.text(". " + std::to_string(runs.size()) + " matched runs.").close("p").line();
    page.open("div", {{"class", "side-by-side"},
                      {"style",
                       "display:grid;grid-template-columns:repeat(auto-fit,minmax(22rem,1fr));"
                       "gap:.8rem"}});
    page.line();
    sourceColumn(page, comparison, pair.a, runs, true);
    sourceColumn(page, comparison, pair.b, runs, false);
    page.close("div").line().close("section").line();
}

void problemsSection(HtmlWriter& page, const Comparison& comparison) {
    std::vector<std::size_t> unread;
    for (std::size_t i = 0; i < comparison.sources().size(); ++i) {
        if (!comparison.problem(i).empty()) unread.push_back(i);
    }
    if (unread.empty()) return;
    page.open("section", {{"id", "problems"}, {"class", "warning"}}).line();
    page.element("h2", "Not compared").line().open("ul").line();
    for (std::size_t i : unread) {
        page.open("li");
        named(page, comparison.sources()[i]);
        page.text(": " + comparison.problem(i)).close("li").line();
    }
    page.close("ul").line().close("section").line();
}

}  // namespace

std::string markedSource(const std::string& text, const std::vector<Token>& tokens,
                         const std::vector<int>& runOfToken) {
    HtmlWriter marked;
    markSource(marked, text, tokens, runOfToken);
    return marked.take();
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
    HtmlWriter body;
    body.element("h1", "Similarity of submissions").line();
    body.element("p", {{"id", "summary"}},
                 std::to_string(count) + (count == 1 ? " submission, " : " submissions, ") +
                     std::to_string(comparison.pairs().size()) + " pairs compared; " +
                     std::to_string(shown.size()) + " flagged: at or above " +
                     std::to_string(threshold) + "% and " + standingText(standing) +
                     " robust standard deviations or more above the median pair. A query at "
                     "or above the percentage too counts as copied.");
    body.line();
    problemsSection(body, comparison);
    groupsSection(body, comparison, groups);
    body.open("section").line();
    body.element("h2", "Pairs at or above " + std::to_string(threshold) + "%").line();
    pairsTable(body, comparison, shown, groupOfPair, threshold);
    body.close("section").line();
    for (std::size_t rank = 0; rank < shown.size(); ++rank) {
        pairSection(body, comparison, rank, comparison.pairs()[shown[rank]], threshold);
    }
    return htmlPage("Similarity of submissions", body.take());
}
