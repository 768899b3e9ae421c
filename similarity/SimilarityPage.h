// The page of the pairs at or above a threshold: each pair's figures and
// copied queries, the two sources side by side with every matched run
// marked in the same colour on both sides, and the groups of three or more
// submissions that share matches. Self-contained, and everything that comes
// from a submission is escaped.
#pragma once

#include "SourceComparison.h"

#include <string>
#include <vector>

// What --similarity-threshold is when not given: the figure a flagged pair
// reaches at least, and from which a query counts as copied. On the
// corpus's tuning half every whole copy scored 40% or more and stood 5.6
// above the class, every honest pair 29% or less and 3.7.
constexpr int defaultThreshold = 35;

// `pageName` is the page's file name, from which the pages of each flagged
// pair alone are named (see similarityPages); empty for none.
std::string similarityPage(const Comparison& comparison, int threshold,
                           double standing = defaultStanding, const std::string& pageName = "");

struct NamedPage {
    // A file name, without a folder: the pages stand side by side.
    std::string name;
    std::string html;
};

// The page named `pageName`, then a printable page of each flagged pair
// alone, `NAME-pair-N.html` for the page NAME.html, each linked from it.
std::vector<NamedPage> similarityPages(const Comparison& comparison, int threshold, double standing,
                                       const std::string& pageName);

// The source as HTML, each run of `runOfToken` (a run's number, or -1, for
// every lexed token) wrapped in a mark of the run's colour.
std::string markedSource(const std::string& text, const std::vector<Token>& tokens,
                         const std::vector<int>& runOfToken);
