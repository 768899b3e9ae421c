// Compares every pair of a set of sources, query by query: the figures of
// all pairs, and the matched runs of any one pair for showing it. The code
// of the template the students started from never counts as a match.
#pragma once

#include "GraphFeatures.h"
#include "QueryStreams.h"
#include "Tiling.h"
#include "Tokens.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SourceFile {
    SourceFile() = default;
    SourceFile(std::string shownName, std::string signedBy, std::string source,
               std::string linkTo = "", std::string studentKey = "")
        : name(std::move(shownName)),
          signature(std::move(signedBy)),
          text(std::move(source)),
          link(std::move(linkTo)),
          student(std::move(studentKey)) {}

    // The name the tables and the page show: an archive's or a file's.
    std::string name;
    // Whoever handed it in, as they signed it; may be empty.
    std::string signature;
    std::string text;
    // Where the page links the name to: the archive or the file; empty for
    // the name itself.
    std::string link;
    // The student it belongs to as a roster knows them (an ID number): the
    // sources of one key are one student whatever they signed; empty to go
    // by the signature.
    std::string student;
};

struct ComparisonSettings {
    TilingSettings tiling;
    // Runs of at least this many symbols that also stand in the template
    // are the template's code, not the student's.
    std::uint32_t templateMatch = 4;
    // Parsers at once and threads comparing at once.
    unsigned parallel = 1;
    // kit-parse, and the kit whose two headers the sources are parsed with.
    std::string parser;
    std::string kit;
    // A file that lists, one a line, independent solutions of the exam that
    // count beside the class when rarity is weighed; empty for none.
    std::string background;
    // The weighed rare features two queries must share to count in full:
    // fewer, and their figure shrinks in proportion.
    double fullEvidence = 12;
};

// The settings of this build: its parser, the examinee's kit it made and
// the background corpus that the kit ships.
ComparisonSettings builtSettings();

struct PairFigures {
    // Indices into the sources, a < b.
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    // Whole percentages, 0 to 100: the pair's from all its queries' code
    // pooled, each query's from its own.
    int similarity = 0;
    // The pair's figure before it was rounded, which its standing is
    // measured on, so that a class's median moves by fractions of a point.
    double unrounded = 0;
    std::array<int, queryCount> queries{};
    // Each query's figure from its dependence graph and from token tiling.
    std::array<int, queryCount> structure{};
    std::array<int, queryCount> tiling{};
    // How far the pair stands above the class: robust standard deviations
    // above the median of every pair of different students.
    double standing = 0;
    // Of the background's pairs of independent solutions, how many reach
    // this pair's figure.
    std::size_t independentAsHigh = 0;
    // Each query's figure on its own code: what no earlier query of the
    // same source holds, so that a helper that two queries reach is evidence
    // once.
    std::array<int, queryCount> own{};
    // The estimated chance that two independent solutions share this much:
    // for each query the share of the independent pairs that reach its own
    // code's figure, the four taken as independent trials (Fisher's method).
    double chance = 1;
};

// The matched runs of one query of a pair, each as the lexed tokens it
// covers in either source.
struct MatchedRun {
    std::size_t query = 0;
    std::vector<std::uint32_t> tokensA;
    std::vector<std::uint32_t> tokensB;
};

class Comparison {
  public:
    // `templateText` is the source every student was given.
    Comparison(std::vector<SourceFile> sources, const std::string& templateText,
               const ComparisonSettings& settings);

    const std::vector<SourceFile>& sources() const { return files; }
    const std::vector<Token>& tokens(std::size_t source) const { return prepared[source].tokens; }
    // Why a source could not be compared; empty when it could.
    const std::string& problem(std::size_t source) const { return prepared[source].problem; }

    // Every pair, the most similar first; equal figures in the order of the sources.
    const std::vector<PairFigures>& pairs() const { return figures; }

    // The class the pairs are placed in: the median figure of the pairs of
    // different students (the background's among them) and the robust
    // standard deviation (1.4826 times the median absolute deviation, at
    // least 1) that a pair's standing counts in.
    double classMedian() const { return middle; }
    double classSpread() const { return spread; }
    // The pairs of the background's independent solutions (of different
    // students), and the highest figure among them: what work written
    // independently shares.
    std::size_t independentPairs() const { return independent.size(); }
    int highestIndependent() const { return independent.empty() ? 0 : independent.back(); }

    // The runs behind one pair's figures, the longest first in each query.
    std::vector<MatchedRun> matchedRuns(std::uint32_t a, std::uint32_t b) const;

  private:
    struct Weighted {
        std::uint64_t hash;
        double count;
        double weight;
    };
    struct Prepared {
        std::vector<Token> tokens;
        std::string problem;
        // The student it stands for, among the class and the background.
        std::size_t student = 0;
        // For each source of the background, whether it is so like this one
        // as a whole that it cannot tell what independent work looks like
        // (this one's original, say).
        std::vector<bool> kin;
        // Each query's code with its helpers, comments and layout aside; 0
        // for a query the source lacks or left as the template has it.
        std::array<std::uint64_t, queryCount> queryText{};
        std::array<Features, queryCount> features;
        std::array<std::vector<Weighted>, queryCount> weighted;
        // Each query's features less those of the queries before it.
        std::array<std::vector<Weighted>, queryCount> own;
        // All four queries' features together, each once with the most any
        // query holds: a helper that two queries reach counts once.
        std::vector<Weighted> pooled;
        QueryStreams streams;
        std::array<IndexedStream, queryCount> indexed;
        // How much each symbol counts: the rarer its runs, the more.
        std::array<std::vector<float>, queryCount> symbolWeights;
        std::array<double, queryCount> totalWeight{};
        // The same, 0 for a token that a query before it holds.
        std::array<std::vector<float>, queryCount> ownSymbolWeights;
        std::array<double, queryCount> ownTotalWeight{};
        // Each lexed token's weight, the most any query gives it, and their
        // sum: a helper's tokens count once in the pair's figure.
        std::vector<float> tokenWeights;
        double pooledTokenWeight = 0;
    };

    PairFigures compare(const Prepared& first, const Prepared& second) const;
    // What two sources share of a query's weighed features, and what either
    // holds, once what the background explains is left out.
    struct Overlap {
        double shared = 0;
        double either = 0;
    };
    Overlap graphOverlap(const Prepared& first, const Prepared& second, std::size_t query,
                         bool ownCode = false) const;
    Overlap pooledOverlap(const Prepared& first, const Prepared& second) const;
    // What an overlap keeps once what one background solution explains of
    // the shared features `both` is left out.
    Overlap unexplained(Overlap overlap, const std::vector<Weighted>& both, const Prepared& first,
                        const Prepared& second, int query) const;
    // The share, shrunk when what is shared is too little to tell copying
    // from the exercise's own code.
    int graphFigure(Overlap overlap) const;
    double graphShare(Overlap overlap) const;
    // The most of what two sources share in a query (weighed) that one
    // independent solution of the background holds too; `query` -1 for all
    // four pooled.
    double explainedWeight(const std::vector<Weighted>& both, const Prepared& x, const Prepared& y,
                           int query) const;
    void weighRuns(std::vector<Prepared>& all);
    void weighFeatures(std::vector<Prepared>& all, const Prepared& given);
    void placeInClass();
    static std::size_t atLeast(const std::vector<int>& sorted, int figure);
    double chanceOf(const PairFigures& pair) const;
    void findKin();
    // What two lists of weighed features share and what either holds, and
    // the shared ones in `both`.
    static Overlap merged(const std::vector<Weighted>& first, const std::vector<Weighted>& second,
                          std::vector<Weighted>& both);
    // The weighed features two sources share over those either holds, all
    // queries pooled, nothing left out.
    double rawSimilarity(const Prepared& first, const Prepared& second) const;

    std::vector<SourceFile> files;
    ComparisonSettings settings;
    std::vector<Prepared> prepared;
    // The background corpus, compared only to place the class's pairs.
    std::vector<Prepared> background;
    std::vector<PairFigures> figures;
    // The figures of the background's independent pairs, lowest first, and
    // each query's on its own code.
    std::vector<int> independent;
    std::array<std::vector<int>, queryCount> independentOwn;
    double middle = 0;
    double spread = 1;
};

// What it takes by default to flag a pair: the figure at or above the
// threshold (SimilarityPage.h), a standing above the class of at least this
// many robust standard deviations, so that an exam every student solves
// alike flags no one, and an estimated chance of at most this much that
// independent work shares that much rare code, set with a margin below the
// chance of the least likely honest pair of the development corpora: honest
// authors who write the same algorithm statement for statement come that
// close, and a flag must not accuse them. Two authors of those corpora wrote
// one program apart, names and all; no figure tells them from a copy, and
// they are left out of that rule (see the README).
constexpr double defaultStanding = 5;
constexpr double defaultChance = 1.0 / 500000;

bool flagged(const PairFigures& pair, int threshold, double standing = defaultStanding,
             double chance = defaultChance);

// A chance as an examiner reads it: "1 in 40,000", two figures kept.
std::string chanceText(double chance);

// A source of the background that shares this much of a source's code (a
// share, 0 to 1) explains nothing about it: it is its kin, not independent.
constexpr double kinship = 0.5;

// Below this share of shared features what the background explains is not
// looked for: it could only lower a figure that says nothing already.
constexpr double smallestExplained = 0.15;

// How much of what the dependence graphs leave unexplained the tiling may
// add: matched tokens show what was copied, but honest solutions of a short
// exercise share runs that their graphs do not.
constexpr double tilingShare = 0.5;

// A query's figure from its two views, whole percentages.
int combined(int structure, int tiling);
