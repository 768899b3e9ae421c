/*
 * Renders a comparison as HTML, either as one page of all flagged pairs or as that page with one
 * more for each pair. The flagged pairs come as a list of indices into `comparison.pairs()`, and a
 * pair's position in that list, its rank, ties together its table row, section anchor, printed
 * number and file name. The helpers write in page order to one shared `HtmlWriter`, each closing
 * what it opens, save `openCell`. A pair's section fetches its matched runs once, so that the line
 * list and both source columns agree.
 */
#include "SimilarityPage.h"

#include "Groups.h"
#include "Html.h"
#include "HtmlPage.h"
#include "SourceLines.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <map>
#include <sstream>

namespace {

// Light colours that keep the text legible, told apart from their neighbours.
const std::array<const char*, 8> runColours = {"#ffe08a", "#9fd8ff", "#b8f0b0", "#ffc2d6",
                                               "#d9c8ff", "#ffd0a8", "#a8f0e6", "#e6e6a0"};

// Queries are counted from 0 in the code and from 1 on the page: index 2 is metodo3.
std::string queryName(std::size_t query) { return "metodo" + std::to_string(query + 1); }

// Each query is held to the threshold by itself. At 60, figures of 80, 10, 60 and 59 give
// `metodo1, metodo3`; when no query reaches it the text is `none alone`.
std::string copiedQueries(const PairFigures& pair, int threshold) {
    std::string names;
    for (std::size_t query = 0; query < queryCount; ++query) {
        if (pair.queries[query] < threshold) continue;
        if (!names.empty()) names += ", ";
        names += queryName(query);
    }
    return names.empty() ? "none alone" : names;
}

// A link's target: a relative path as it is, an absolute one as a file URL.
std::string hrefOf(const std::string& link) {
    return (!link.empty() && link.front() == '/' ? "file://" : "") + urlPath(link);
}

// An archive's name, a link to it when the comparison knows where it is.
void named(HtmlWriter& page, const SourceFile& source) {
    if (source.link.empty()) {
        page.element("span", {{"class", "archive"}}, source.name);
    } else {
        page.element("a", {{"class", "archive"}, {"href", hrefOf(source.link)}}, source.name);
    }
    if (!source.signature.empty()) {
        page.text(" ").element("span", {{"class", "signature"}}, "(" + source.signature + ")");
    }
}

// The table's links and the sections' ids both come from here, so a row leads to its section as
// long as both pass the same rank.
std::string pairAnchor(std::size_t rank) { return "pair-" + std::to_string(rank + 1); }

// An archive's name may break after a dot, dash, underscore or slash, and
// nowhere inside the pieces between them.
void breakableName(HtmlWriter& page, const std::string& name) {
    page.open("span", {{"class", "archive"}});
    for (std::size_t start = 0; start < name.size();) {
        // Takes one piece with its separator: `ab-cd.zip` is written as `ab-`, `cd.` and `zip`.
        // When no separator is left, `find_first_of` gives `npos`, and the minimum brings it down
        // to the last character. The loop is entered only for a non-empty name, so `size() - 1`
        // cannot wrap.
        std::size_t end = std::min(name.find_first_of("._-/", start), name.size() - 1) + 1;
        page.text(std::string_view(name).substr(start, end - start));
        if (end < name.size()) page.empty("wbr");
        start = end;
    }
    page.close("span");
}

// The order matters: `openCell` uses the value as an index into its list of class names.
enum class Look { Name, Number, Text };

// A cell, left open for its content. A figure is right-aligned; a
// signature, free text, may wrap anywhere.
HtmlWriter& openCell(HtmlWriter& page, const std::string& label, Look look) {
    const char* classes[] = {"name", "number", "text"};
    // `data-label` repeats the column's heading in the cell itself. The writer is returned so that
    // the caller can chain the content, and the caller must close the `td`.
    return page.open("td", {{"class", classes[static_cast<int>(look)]}, {"data-label", label}});
}

// The four queries' figures share one heading, so that their narrow columns
// leave room for the names.
void pairsHead(HtmlWriter& page) {
    // The first row has three columns, one heading over the four queries and four more columns.
    // All but the shared heading span two rows, so the second row holds only the query numbers.
    // `pairsTable` must write its eleven cells in this same order.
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
        // `shown` holds indices into `pairs()`, while `pair.a` and `pair.b` are indices into
        // `sources()`. The rank is only the row's place, used for the link to the pair's section.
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
        // Looked up by the pair's index, not its rank. A pair in no group gets an empty cell;
        // otherwise the number is one more than the group's index, as in the headings of
        // `groupsSection`.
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
    // Nothing is written, not even the heading, when there are no groups.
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
    // -1 stands for no run. If two runs claim one token, the later run wins; indices past the
    // tokens are passed over rather than written out of bounds.
    std::vector<int> runOfToken(tokenCount, -1);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        for (std::uint32_t token : sideA ? runs[run].tokensA : runs[run].tokensB) {
            if (token < tokenCount) runOfToken[token] = static_cast<int>(run);
        }
    }
    return runOfToken;
}

// Works in two passes: the first fills gaps inside a run, the second writes the text with one
// `mark` for each stretch of tokens of the same run. `runOfToken` needs an entry for each token,
// as both passes index it by token. The whole of `text` is written in its original order, marked
// or not.
void markSource(HtmlWriter& page, const std::string& text, const std::vector<Token>& tokens,
                const std::vector<int>& runOfToken) {
    // Tokens the comparison skips (braces, qualifiers) inside a run belong
    // to it; a comment never does.
    std::vector<int> runs = runOfToken;
    // In runs 2, -1, 2 the gap is filled and gives 2, 2, 2; in 2, -1, 3 it stays. A comment ends a
    // gap and keeps its own -1, so a run with a comment inside is shown as two marks.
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
    // `written` is the offset up to which the text has been output. What lies between it and the
    // next mark, spaces and comments included, goes out plain.
    std::size_t written = 0;
    for (std::size_t i = 0; i < tokens.size();) {
        if (runs[i] < 0) {
            ++i;
            continue;
        }
        // Neighbouring tokens of one run share a mark, so the space between them is coloured too.
        std::size_t last = i;
        while (last + 1 < tokens.size() && runs[last + 1] == runs[i]) ++last;
        std::size_t begin = tokens[i].begin, end = tokens[last].end;
        // A stretch that starts before `written` would make `begin - written` wrap, and one that
        // ends past the text has no source to show. It gets no mark; whatever of it is not yet
        // written goes out plain with a later copy.
        if (begin < written || end > text.size()) {
            i = last + 1;
            continue;
        }
        int run = runs[i];
        page.text(std::string_view(text).substr(written, begin - written));
        // The colours repeat after eight: run 9 has the colour of run 1. `data-run` keeps the real
        // number, the same on both sides of a pair.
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

// One side of a pair: its name, then its source with the line numbers in a
// column of their own beside it.
void sourceColumn(HtmlWriter& page, const Comparison& comparison, std::uint32_t source,
                  const std::vector<MatchedRun>& runs, bool sideA) {
    const SourceFile& file = comparison.sources()[source];
    const auto& tokens = comparison.tokens(source);
    page.open("div",
              {{"class", "source"}, {"data-side", sideA ? "a" : "b"}, {"style", "min-width:0"}});
    page.line().open("h4");
    named(page, file);
    page.close("h4").line();
    page.open("div",
              {{"class", "numbered"},
               {"style", "display:grid;grid-template-columns:auto minmax(0,1fr);gap:.4rem"}});
    std::string numbers;
    for (std::size_t line = 1; line <= SourceLines(file.text).count(); ++line) {
        numbers += std::to_string(line) + "\n";
    }
    // `user-select:none` keeps the numbers out of a selection, so that copied code comes without
    // them.
    page.element("pre",
                 {{"class", "line-numbers"},
                  {"aria-hidden", "true"},
                  {"style", "text-align:right;color:#777;user-select:none;padding-right:.3rem"}},
                 numbers);
    // Long lines scroll in this box; if they wrapped, the lines below would no longer stand beside
    // their numbers.
    page.open("pre", {{"class", "code"}, {"style", "overflow-x:auto"}});
    markSource(page, file.text, tokens, runsOfTokens(tokens.size(), runs, sideA));
    page.close("pre").close("div").line().close("div").line();
}

// Each query's matched parts as lines of either side: "metodo3: lines
// 40-52 and lines 12-25".
void matchedLines(HtmlWriter& page, const Comparison& comparison, const PairFigures& pair,
                  const std::vector<MatchedRun>& runs) {
    SourceLines linesA(comparison.sources()[pair.a].text);
    SourceLines linesB(comparison.sources()[pair.b].text);
    page.open("ul", {{"class", "matched-lines"}}).line();
    for (std::size_t query = 0; query < queryCount; ++query) {
        // A query may have several runs; their tokens are pooled so that it gets one list item
        // with all its lines.
        std::vector<std::uint32_t> tokensA, tokensB;
        for (const auto& run : runs) {
            if (run.query != query) continue;
            tokensA.insert(tokensA.end(), run.tokensA.begin(), run.tokensA.end());
            tokensB.insert(tokensB.end(), run.tokensB.begin(), run.tokensB.end());
        }
        if (tokensA.empty()) continue;
        std::string a = rangesText(coveredLines(linesA, comparison.tokens(pair.a), tokensA));
        std::string b = rangesText(coveredLines(linesB, comparison.tokens(pair.b), tokensB));
        page.open("li", {{"data-query", queryName(query)}});
        page.text(queryName(query) + ": ");
        page.element("span", {{"class", "lines-a"}}, "lines " + a);
        page.text(" of the first, ");
        page.element("span", {{"class", "lines-b"}}, "lines " + b);
        page.text(" of the second").close("li").line();
    }
    page.close("ul").line();
}

std::string standingText(double standing) {
    // `std::to_string` would print six decimals; here 3.14159 reads as 3.1.
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << standing;
    return text.str();
}

void pairSection(HtmlWriter& page, const Comparison& comparison, std::size_t rank,
                 const PairFigures& pair, int threshold, const std::string& alone) {
    // Fetched once and passed on: the position of a run in this list is its `data-run` number and
    // decides its colour on both sides.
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
    page.text(". It stands ");
    page.element("span", {{"class", "standing"}}, standingText(pair.standing));
    page.text(" robust standard deviations above the median pair. Of " +
              std::to_string(comparison.independentPairs()) +
              " pairs of solutions written independently, ");
    page.element("span", {{"class", "as-high"}}, std::to_string(pair.independentAsHigh));
    page.text(
        " score as high; the estimated chance that independent work shares this much of "
        "each query's rare code is ");
    page.element("span", {{"class", "chance"}}, chanceText(pair.chance));
    page.text(". " + std::to_string(runs.size()) + " matched runs");
    // `alone` is empty on a pair's own page, which would otherwise link to itself, and on a page
    // written without a folder.
    if (!alone.empty()) {
        page.text("; ").element("a", {{"class", "alone"}, {"href", urlPath(alone)}},
                                "this pair alone, to print");
    }
    page.text(".").close("p").line();
    matchedLines(page, comparison, pair, runs);
    page.open("div", {{"class", "side-by-side"},
                      {"style",
                       "display:grid;grid-template-columns:repeat(auto-fit,minmax(22rem,1fr));"
                       "gap:.8rem"}});
    page.line();
    // The flag must agree with the source: with `pair.a` and false, one source would be marked at
    // the other's token indices.
    sourceColumn(page, comparison, pair.a, runs, true);
    sourceColumn(page, comparison, pair.b, runs, false);
    page.close("div").line().close("section").line();
}

void problemsSection(HtmlWriter& page, const Comparison& comparison) {
    // Sources with a problem are gathered first, so that the section appears only when there is
    // something to list.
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
    // A writer of its own, so that the result is only the marked text, without the `pre` and the
    // headings that surround it in a pair's section.
    HtmlWriter marked;
    markSource(marked, text, tokens, runOfToken);
    return marked.take();
}

namespace {

// Every pair's figure in bins of five points, the bins that hold flagged
// pairs in red and the threshold marked: how far the flagged stand from the
// rest of the class.
void distributionSection(HtmlWriter& page, const Comparison& comparison, int threshold,
                         double standing) {
    constexpr std::size_t binCount = 20;
    std::array<std::size_t, binCount> counts{}, flaggedCounts{};
    for (const auto& pair : comparison.pairs()) {
        // A figure of 42 gives bin 8, which holds 40 to 44. A figure of 100 would give 20, one
        // past the end, and so joins 95 to 99 in the last bin.
        std::size_t bin =
            std::min<std::size_t>(binCount - 1, static_cast<std::size_t>(pair.similarity) / 5);
        ++counts[bin];
        if (flagged(pair, threshold, standing)) ++flaggedCounts[bin];
    }
    // At least 1, so that it can serve as a divisor even when there are no pairs.
    std::size_t most = std::max<std::size_t>(1, *std::max_element(counts.begin(), counts.end()));
    page.open("section", {{"id", "distribution"}}).line();
    page.element("h2", "Every pair by its figure").line();
    page.open("svg", {{"viewBox", "0 0 430 150"},
                      {"width", "430"},
                      {"height", "150"},
                      {"role", "img"},
                      {"aria-label", "The pairs' figures in bins of five points"}});
    page.line();
    for (std::size_t bin = 0; bin < binCount; ++bin) {
        // The tallest bin is 110 units high and the rest are in proportion: 10 pairs against a
        // most of 40 give 27.5. A bin that is not empty is at least 2 high, so that a single pair
        // still shows.
        double height = counts[bin] == 0 ? 0
                                         : std::max(2.0, 110.0 * static_cast<double>(counts[bin]) /
                                                             static_cast<double>(most));
        // One flagged pair colours the whole bar; `data-flagged` keeps the count.
        bool marked = flaggedCounts[bin] > 0;
        std::ostringstream x, y, h;
        x << 10 + bin * 20;
        // SVG counts y downwards, so a bar standing on the base at 120 starts at 120 less its
        // height.
        y << 120 - height;
        h << height;
        page.shape("rect", {{"class", marked ? "bin flagged" : "bin"},
                            {"data-from", std::to_string(bin * 5)},
                            {"data-count", std::to_string(counts[bin])},
                            {"data-flagged", std::to_string(flaggedCounts[bin])},
                            {"x", x.str()},
                            {"y", y.str()},
                            {"width", "18"},
                            {"height", h.str()},
                            {"fill", marked ? "#c0392b" : "#9aa5b1"}});
        page.line();
    }
    // The bars are 20 units apart for five points, hence 4 units a point from the same left margin
    // of 10. A threshold of 60 falls at 250, the left edge of the bin that starts at 60.
    std::string at = std::to_string(10 + threshold * 4);
    page.shape("line", {{"class", "threshold"},
                        {"x1", at},
                        {"x2", at},
                        {"y1", "5"},
                        {"y2", "125"},
                        {"stroke", "#c0392b"},
                        {"stroke-dasharray", "4 3"}});
    for (int mark : {0, 50, 100}) {
        page.element("text",
                     {{"x", std::to_string(10 + mark * 4)}, {"y", "142"}, {"font-size", "11"}},
                     std::to_string(mark) + "%");
    }
    page.close("svg").line();
    page.element("p", {{"class", "caption"}},
                 std::to_string(comparison.pairs().size()) +
                     " pairs in bins of five points; in red the bins of the flagged pairs, the "
                     "dashed line at " +
                     std::to_string(threshold) +
                     "%. The median pair of "
                     "different students (the kit's background corpus of independent solutions "
                     "among them) scores " +
                     standingText(comparison.classMedian()) +
                     "%, and a pair's standing counts in robust standard deviations of " +
                     standingText(comparison.classSpread()) + " points.");
    page.line().close("section").line();
}

// What the figures leave out, and why, so that a figure can be defended.
void legendSection(HtmlWriter& page) {
    // Takes nothing from the comparison: the same text ends each pair's own page and follows the
    // distribution on the main page.
    page.open("section", {{"id", "left-out"}}).line();
    page.element("h2", "What the figures leave out").line().open("ul").line();
    for (const char* item :
         {"The template's code: the kit's build/ArchivioMusicale.cpp, which every student "
          "was given.",
          "Code that an independent solution of the kit's background corpus holds too: a way "
          "of writing the exercise that students find on their own.",
          "Code that many students write alike weighs by how rare it is among the students; "
          "several hand-ins of one student, and identical sources, count as one student.",
          "Statements the queries' results do not depend on: logs never printed, checks "
          "whose outcome is unused, branches that never run.",
          "How the code is spelled: names, layout, comments, aliases and auto, the kind of "
          "loop and container, standard algorithms against the loops they stand for, helpers "
          "inlined or not, the order of independent statements.",
          "Pairs of one student's own hand-ins, which are no evidence of copying."}) {
        page.element("li", item).line();
    }
    page.close("ul").line().close("section").line();
}

// Gives both the links in the main page and the names of the files they lead to, so a change here
// keeps the two alike.
std::string pairFileName(std::size_t rank) { return "pair-" + std::to_string(rank + 1) + ".html"; }

}  // namespace

std::string similarityPage(const Comparison& comparison, int threshold, double standing,
                           const std::string& pageName) {
    // The table and the sections below both walk this list in its order, which is what makes a
    // row's rank lead to the right section.
    std::vector<std::size_t> shown = pairsAtOrAbove(comparison, threshold, standing);
    std::vector<SimilarGroup> groups = similarGroups(comparison, threshold, standing);
    std::map<std::size_t, std::size_t> groupOfPair;
    // Turns the groups' lists of pairs round, so that the table can find a group from a pair's
    // index.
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
                     std::to_string(threshold) + "%, " + standingText(standing) +
                     " robust standard deviations or more above the median pair, and an "
                     "estimated chance of at most " +
                     chanceText(defaultChance) +
                     " that independent work shares that much rare code. A query at or above "
                     "the percentage too counts as copied.");
    body.line();
    distributionSection(body, comparison, threshold, standing);
    legendSection(body);
    problemsSection(body, comparison);
    groupsSection(body, comparison, groups);
    body.open("section").line();
    body.element("h2", "Pairs at or above " + std::to_string(threshold) + "%").line();
    pairsTable(body, comparison, shown, groupOfPair, threshold);
    body.close("section").line();
    // With no page name there is no folder to point to, and the sections get no link to a page
    // alone.
    for (std::size_t rank = 0; rank < shown.size(); ++rank) {
        pairSection(body, comparison, rank, comparison.pairs()[shown[rank]], threshold,
                    pageName.empty() ? "" : pairFolderName(pageName) + "/" + pairFileName(rank));
    }
    return htmlPage("Similarity of submissions", body.take());
}

std::string pairFolderName(const std::string& pageName) {
    std::string stem = pageName;
    // `report.html` gives `report-pairs`, and `report.htm` gives `report.htm-pairs`. The length
    // test keeps a name that is just `.html` whole, so that it does not end up as a bare `-pairs`.
    if (stem.size() > 5 && stem.compare(stem.size() - 5, 5, ".html") == 0)
        stem.resize(stem.size() - 5);
    return stem + "-pairs";
}

std::string pairFolderNote(const std::string& pageName) {
    return "The printable page of each pair that " + pageName +
           " flags, one a file.\nEvery run that writes " + pageName +
           " replaces this folder whole: keep nothing of your own in it.\n";
}

SimilarityPages similarityPages(const Comparison& comparison, int threshold, double standing,
                                const std::string& pageName) {
    SimilarityPages pages{similarityPage(comparison, threshold, standing, pageName), {}};
    // The same call with the same arguments as in `similarityPage`, so that ranks and file names
    // agree with the links already written there.
    std::vector<std::size_t> shown = pairsAtOrAbove(comparison, threshold, standing);
    for (std::size_t rank = 0; rank < shown.size(); ++rank) {
        const PairFigures& pair = comparison.pairs()[shown[rank]];
        HtmlWriter body;
        // `../` because a pair's page stands in the folder beside the main page.
        body.open("p")
            .open("a", {{"href", "../" + urlPath(pageName)}})
            .text("All the flagged pairs");
        body.close("a").close("p").line();
        // The rank is passed on, so the pair has the same number here as on the main page.
        pairSection(body, comparison, rank, pair, threshold, "");
        legendSection(body);
        pages.pairs.push_back(
            {pairFileName(rank), htmlPage("Similarity: " + comparison.sources()[pair.a].name +
                                              " and " + comparison.sources()[pair.b].name,
                                          body.take())});
    }
    return pages;
}
