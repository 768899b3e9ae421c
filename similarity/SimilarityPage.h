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
// development corpus every whole copy scored 44% or more, and most honest
// pairs far less (see also defaultStanding and defaultChance).
constexpr int defaultThreshold = 35;

// `pageName` is the page's file name, from which the folder of the pages of
// each flagged pair alone is named (see similarityPages); empty for none.
std::string similarityPage(const Comparison& comparison, int threshold,
                           double standing = defaultStanding, const std::string& pageName = "");

struct NamedPage {
    // A file name, without a folder.
    std::string name;
    std::string html;
};

// The folder beside the page NAME.html that holds a printable page of each
// flagged pair alone: NAME-pairs. Each run writes it whole, with the file
// `pairFolderMark` in it to say whose it is.
std::string pairFolderName(const std::string& pageName);
constexpr const char* pairFolderMark = "about-these-pages.txt";
// What that file says.
std::string pairFolderNote(const std::string& pageName);

struct SimilarityPages {
    // The page named `pageName`.
    std::string page;
    // `pair-1.html`, ...: each flagged pair alone, to stand in the folder
    // pairFolderName(pageName) beside it, each linked from it.
    std::vector<NamedPage> pairs;
};

SimilarityPages similarityPages(const Comparison& comparison, int threshold, double standing,
                                const std::string& pageName);

// The source as HTML, each run of `runOfToken` (a run's number, or -1, for
// every lexed token) wrapped in a mark of the run's colour.
std::string markedSource(const std::string& text, const std::vector<Token>& tokens,
                         const std::vector<int>& runOfToken);
