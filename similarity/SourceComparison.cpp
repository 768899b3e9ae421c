/*
 * Compares every pair of sources in a class and says how unusual each likeness is. The constructor
 * does all the work in a fixed order: it parses, takes the template's code out, assigns sources to
 * students, weighs code by rarity, marks kin, compares the pairs, sorts them and places them
 * against the background. Each pair is scored twice over, by shared graph features and by tiled
 * runs of symbols, and the two figures are then combined. The weights and kin set on a Prepared
 * source are what compare reads, so they must be in place before it runs. Afterwards matchedRuns
 * tiles a pair again to show where it matches.
 */
#include "SourceComparison.h"

#include "ParsedSources.h"
#include "QueryGraph.h"
#include "Rarity.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace {

std::vector<std::uint32_t> codesOf(const std::vector<Symbol>& symbols) {
    std::vector<std::uint32_t> codes;
    codes.reserve(symbols.size());
    for (const auto& symbol : symbols) codes.push_back(symbol.code);
    return codes;
}

// The template's queries one after another, kept apart by barriers.
IndexedStream templateStream(const QueryStreams& streams, const TilingSettings& settings) {
    std::vector<std::uint32_t> codes;
    for (const auto& stream : streams) {
        std::vector<std::uint32_t> query = codesOf(stream);
        codes.insert(codes.end(), query.begin(), query.end());
        codes.push_back(barrier);
    }
    return IndexedStream(std::move(codes), settings);
}

// The symbols that stand in the template become barriers.
void removeTemplate(std::vector<Symbol>& stream, const IndexedStream& given,
                    const TilingSettings& settings) {
    // Only the codes change, not the length, so a position in the stream still leads to the same
    // token and a tile's positions stay valid while the loop overwrites them.
    IndexedStream own(codesOf(stream), settings);
    for (const Tile& tile : tiles(own, given, settings)) {
        for (std::uint32_t k = 0; k < tile.length; ++k) stream[tile.a + k].code = barrier;
    }
}

// Calls `work` once for each index below `count`, on up to `parallel` threads, of which the caller
// is one; 0 or 1 means the caller alone. Indexes are handed out in no fixed division among
// threads, so `work` must write only to what belongs to its own index. It returns when all the
// threads have finished.
template <typename Work>
void inParallel(std::size_t count, unsigned parallel, const Work& work) {
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < std::max(1u, parallel); ++t) threads.emplace_back(run);
    run();
    for (auto& thread : threads) thread.join();
}

}  // namespace

// All three limits must hold, and each includes its own value: a similarity of 35 passes a
// threshold of 35. A high score that is ordinary for the class, or likely among independent work,
// is therefore not flagged.
bool flagged(const PairFigures& pair, int threshold, double standing, double chance) {
    return pair.similarity >= threshold && pair.standing >= standing && pair.chance <= chance;
}

// Rounds the odds to two significant digits. For a chance of 0.00007 the odds are about 14286, the
// scale grows to 1000, 14.286 rounds to 14, and the text is "1 in 14,000". A chance of 0 has no
// finite odds and reads as 1 in 1,000,000,000,000.
std::string chanceText(double chance) {
    double odds = chance > 0 ? 1 / chance : 1e12;
    double scale = 1;
    while (odds / scale >= 100) scale *= 10;
    auto rounded = static_cast<long long>(std::max(1.0, std::round(odds / scale) * scale));
    std::string digits = std::to_string(rounded), grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return "1 in " + grouped;
}

// Both arguments are percentages. Tiling can only fill part of what the graph leaves open, so the
// result is never below `structure` while tilingShare is not negative: 40 and 50 give 40 plus 30
// times tilingShare, and a structure of 100 stays 100 whatever the tiling.
int combined(int structure, int tiling) {
    double graph = structure / 100.0;
    double figure = graph + (1 - graph) * (tiling / 100.0) * tilingShare;
    return static_cast<int>(std::lround(100 * figure));
}

namespace {

// An FNV-1a step for each byte, taken as unsigned so that bytes above 127 hash alike on every
// platform. The closing 0x1f marks where a token ends; without it the tokens "ab", "c" would hash
// like "a", "bc".
std::uint64_t textHash(std::uint64_t h, const std::string& text) {
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    h ^= 0x1f;
    return h * 1099511628211ull;
}

// The code tokens in [begin, end), comments and layout aside.
std::uint64_t codeHash(std::uint64_t h, const std::vector<Token>& tokens, std::size_t begin,
                       std::size_t end) {
    for (const auto& token : tokens) {
        if (token.begin < begin || token.end > end || token.kind == TokenKind::Comment) continue;
        h = textHash(h, token.text);
    }
    return h;
}

constexpr std::uint64_t hashStart = 1469598103934665603ull;

// Hashes the query's definition together with the definitions it reaches, so two queries agree
// only if their helpers do too. 0 stands for a query that is not defined, and compare never takes
// two zeros as identical.
std::uint64_t queryTextHash(const SyntaxTree& tree, int query) {
    std::int64_t found = queryDefinition(tree, query);
    if (found < 0) return 0;
    std::uint64_t h = hashStart;
    for (std::uint32_t part : reachedDefinitions(tree, static_cast<std::uint32_t>(found))) {
        h = codeHash(h, tree.tokens, tree.nodes[part].begin, tree.nodes[part].end);
    }
    return h;
}

// The tokens of the code the parser read: a branch that the preprocessor
// left out reads as a comment, so that nothing the compiler never sees is
// tiled.
std::vector<Token> activeTokens(const SyntaxTree& tree) {
    // Tokens are relabelled and not removed, so that token numbers stay the same as in the tree's
    // own list, which the weights and matched runs are indexed by.
    std::vector<Token> tokens = tree.tokens;
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::uint32_t root : tree.roots())
        spans.emplace_back(tree.nodes[root].begin, tree.nodes[root].end);
    // One forward pass over both lists: a span that ends before the current token is dropped for
    // good, so the tokens and the roots must both come in source order.
    std::size_t span = 0;
    for (auto& token : tokens) {
        while (span < spans.size() && spans[span].second <= token.begin) ++span;
        bool inside = span < spans.size() && spans[span].first <= token.begin;
        if (!inside) token.kind = TokenKind::Comment;
    }
    return tokens;
}

// Reads the sources named in `list`, one to a line and relative to the folder the list is in.
// Blank lines and lines starting with # are skipped. An empty path means no background, but a list
// or a source that can't be opened throws, so that a missing solution does not quietly change the
// figures.
std::vector<SourceFile> backgroundSources(const std::string& list) {
    std::vector<SourceFile> sources;
    if (list.empty()) return sources;
    std::ifstream names(list);
    if (!names) throw std::runtime_error("cannot read the background corpus " + list);
    std::filesystem::path folder = std::filesystem::path(list).parent_path();
    std::string line;
    while (std::getline(names, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::ifstream in(folder / line, std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + (folder / line).string());
        sources.push_back(
            {line, "",
             std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    return sources;
}

// Takes a copy because nth_element reorders it. For an even count it averages the two middle
// values: in 1, 3, 8, 10 the upper is 8, the largest of those before it is 3, and the median is
// 5.5. An empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle),
                     values.end());
    double upper = values[middle];
    if (values.size() % 2 == 1) return upper;
    double lower =
        *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2;
}

}  // namespace

// Sets the parser, kit and background list that come with the build; the other settings keep their
// defaults.
ComparisonSettings builtSettings() {
    ComparisonSettings settings;
    settings.parser = builtParser();
    settings.kit = builtKit();
    settings.background = KIT_BACKGROUND_LIST;
    return settings;
}

Comparison::Comparison(std::vector<SourceFile> sources, const std::string& templateText,
                       const ComparisonSettings& comparisonSettings)
    : files(std::move(sources)), settings(comparisonSettings) {
    std::vector<SourceFile> backgroundFiles = backgroundSources(settings.background);
    // The template, the background, then the class.
    std::vector<const std::string*> texts{&templateText};
    // These are pointers into `backgroundFiles` and `files`, so neither vector may grow or be
    // moved while `texts` is in use.
    for (const auto& file : backgroundFiles) texts.push_back(&file.text);
    for (const auto& file : files) texts.push_back(&file.text);
    std::vector<ParsedSource> parsed =
        parseSources(texts, {settings.parser, settings.kit, settings.parallel});

    TilingSettings baseSettings{settings.templateMatch, settings.templateMatch, 0};
    const SyntaxTree& givenTree = parsed[0].tree;
    IndexedStream given =
        templateStream(queryStreams(templateText, givenTree.tokens), baseSettings);
    std::vector<Prepared> all(texts.size());
    inParallel(texts.size(), settings.parallel, [&](std::size_t i) {
        Prepared& source = all[i];
        source.tokens = parsed[i].tree.tokens;
        source.problem = std::move(parsed[i].problem);
        // A source with a problem keeps its tokens but gets no streams, features or query hashes,
        // so later steps find nothing of it to match.
        if (!source.problem.empty()) return;
        source.streams = queryStreams(*texts[i], activeTokens(parsed[i].tree));
        for (std::size_t query = 0; query < queryCount; ++query) {
            // The template's code must go before the stream is indexed on the next line, since the
            // index is built from the codes as they are then. The template itself, entry 0, is
            // left whole.
            if (i > 0) removeTemplate(source.streams[query], given, baseSettings);
            source.indexed[query] = IndexedStream(codesOf(source.streams[query]), settings.tiling);
            int number = static_cast<int>(query + 1);
            // The graph is built from the tree, where the template's code still stands;
            // weighFeatures deals with it by handing the template's features to the weights.
            source.features[query] = graphFeatures(queryGraph(parsed[i].tree, number));
            source.queryText[query] = queryTextHash(parsed[i].tree, number);
        }
    });
    // A query left as the template gave it gets 0, like one that is missing. Otherwise two
    // students who both left it untouched would count as having copied it letter for letter.
    for (std::size_t query = 0; query < queryCount; ++query) {
        for (std::size_t i = 1; i < all.size(); ++i) {
            if (all[i].queryText[query] == all[0].queryText[query]) all[i].queryText[query] = 0;
        }
    }
    // From here `signatures` and `wholeTexts` must keep the order of `all`, template, background,
    // class, because studentsOf returns one student for each position. The template and the
    // background solutions carry no signature.
    std::vector<std::string> signatures{""};
    std::vector<std::uint64_t> wholeTexts;
    for (std::size_t i = 0; i < backgroundFiles.size(); ++i) signatures.push_back("");
    // A student's key, else the signature, so that the two never meet.
    for (const auto& file : files) {
        if (!file.student.empty()) {
            signatures.push_back("student " + file.student);
        } else {
            signatures.push_back(file.signature.empty() ? "" : "signed " + file.signature);
        }
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        wholeTexts.push_back(codeHash(hashStart, all[i].tokens, 0, std::string::npos));
    }
    std::vector<std::size_t> students = studentsOf(signatures, wholeTexts);
    for (std::size_t i = 0; i < all.size(); ++i) all[i].student = students[i];

    // The template is no student; the rest weigh rarity.
    std::vector<Prepared> others(std::make_move_iterator(all.begin() + 1),
                                 std::make_move_iterator(all.end()));
    // Both steps count the students that hold a piece of code, so the student numbers must be set
    // already. They see the background and the class together, before the two are split, so that
    // one scale of rarity serves both.
    weighRuns(others);
    weighFeatures(others, all[0]);
    auto classStart = others.begin() + static_cast<std::ptrdiff_t>(backgroundFiles.size());
    background.assign(std::make_move_iterator(others.begin()), std::make_move_iterator(classStart));
    prepared.assign(std::make_move_iterator(classStart), std::make_move_iterator(others.end()));
    // Needs both vectors in their final place: kin is indexed by position in `background`, and a
    // solution is told from itself by its address. It must also precede the first compare, which
    // reads kin.
    findKin();

    std::size_t count = files.size();
    figures.resize(count < 2 ? 0 : count * (count - 1) / 2);
    inParallel(count, settings.parallel, [&](std::size_t a) {
        // The pairs of `a` with every later source, stored in row order.
        std::size_t row = a * count - a * (a + 1) / 2;
        for (std::size_t b = a + 1; b < count; ++b) {
            PairFigures& pair = figures[row + b - a - 1];
            pair = compare(prepared[a], prepared[b]);
            pair.a = static_cast<std::uint32_t>(a);
            pair.b = static_cast<std::uint32_t>(b);
        }
    });
    // Runs once all the slots are filled. Being stable, it leaves pairs of equal similarity in the
    // order of the sources, so the result does not depend on the number of threads.
    std::stable_sort(
        figures.begin(), figures.end(),
        [](const PairFigures& x, const PairFigures& y) { return x.similarity > y.similarity; });
    placeInClass();
}

namespace {

// The features of all four queries together, each once with the most any
// query holds.
Features pooledFeatures(const std::array<Features, queryCount>& queries) {
    // The largest count is kept, not the sum: a feature found 3 times in one query and 5 in
    // another is pooled as 5, so a helper both queries reach is not counted twice. The map also
    // yields the features in hash order, which merged needs.
    std::map<std::uint64_t, std::uint32_t> most;
    for (const auto& features : queries) {
        for (const auto& feature : features) {
            auto& count = most[feature.hash];
            count = std::max(count, feature.count);
        }
    }
    Features pooled;
    for (const auto& [hash, count] : most) pooled.push_back({hash, count});
    return pooled;
}

}  // namespace

// One table of rarity for all four queries: code that students write
// anywhere is common, whichever query holds it.
void Comparison::weighFeatures(std::vector<Prepared>& all, const Prepared& given) {
    // Sized at the start and never grown, because `features` holds pointers to its elements.
    std::vector<Features> pooled(all.size());
    std::vector<const Features*> features;
    std::vector<std::size_t> students;
    for (std::size_t i = 0; i < all.size(); ++i) {
        pooled[i] = pooledFeatures(all[i].features);
        // A source with a problem has no say in how rare a feature is, since its empty lists would
        // look like a student who wrote none of the code.
        if (!all[i].problem.empty()) continue;
        features.push_back(&pooled[i]);
        students.push_back(all[i].student);
    }
    FeatureWeights weights(features, students, pooledFeatures(given.features));
    for (std::size_t i = 0; i < all.size(); ++i) {
        Prepared& source = all[i];
        for (std::size_t query = 0; query < queryCount; ++query) {
            for (const auto& feature : source.features[query]) {
                source.weighted[query].push_back({feature.hash, static_cast<double>(feature.count),
                                                  weights.weight(feature.hash)});
            }
        }
        // Splits the source's features among its queries so that none is counted twice. Counts of
        // 2, 5 and 4 in the first three queries become 2, 3 and nothing in `own`: each query keeps
        // what exceeds the most any earlier one held, and the parts add up to the pooled 5.
        std::map<std::uint64_t, double> before;
        for (std::size_t query = 0; query < queryCount; ++query) {
            for (const auto& feature : source.weighted[query]) {
                auto earlier = before.find(feature.hash);
                double left = feature.count - (earlier == before.end() ? 0 : earlier->second);
                if (left > 0) source.own[query].push_back({feature.hash, left, feature.weight});
            }
            for (const auto& feature : source.weighted[query]) {
                double& most = before[feature.hash];
                most = std::max(most, feature.count);
            }
        }
        for (const auto& feature : pooled[i]) {
            source.pooled.push_back(
                {feature.hash, static_cast<double>(feature.count), weights.weight(feature.hash)});
        }
    }
}

// Pairs of one student's own sources are no evidence of anything: the
// class is the pairs of different students, among the sources compared and
// the background's independent solutions, so that a small class stands
// against enough honest pairs.
void Comparison::findKin() {
    // Marks the background solutions so close to a source that they may be the same work.
    // explainedWeight passes over them; a near twin would otherwise hold almost all that the
    // source shares with another, and so explain a copy away.
    auto mark = [&](Prepared& source) {
        source.kin.assign(background.size(), false);
        for (std::size_t k = 0; k < background.size(); ++k) {
            if (&background[k] == &source) continue;
            source.kin[k] = rawSimilarity(source, background[k]) >= kinship;
        }
    };
    inParallel(prepared.size(), settings.parallel, [&](std::size_t i) { mark(prepared[i]); });
    inParallel(background.size(), settings.parallel, [&](std::size_t i) { mark(background[i]); });
}

// Sums the shared and total weight over the queries before dividing, so a long query counts for
// more than a short one. It uses neither the explained weight nor the shrinking for little
// evidence, and so can run before kin is known. Two sources without features give 0.
double Comparison::rawSimilarity(const Prepared& x, const Prepared& y) const {
    double shared = 0, either = 0;
    for (std::size_t query = 0; query < queryCount; ++query) {
        std::vector<Weighted> both;
        Overlap overlap = merged(x.weighted[query], y.weighted[query], both);
        shared += overlap.shared;
        either += overlap.either;
    }
    return either > 0 ? shared / either : 0;
}

// Walks two lists in step, so both must be sorted by hash with each hash once. A feature of weight
// 2 held 3 times on one side and once on the other adds 2 to `shared` and 6 to `either`; one held
// on a single side adds to `either` alone. The common features are appended to `both`, still in
// hash order, with the smaller count. The weight is read from the first list, as both take it from
// the same table.
Comparison::Overlap Comparison::merged(const std::vector<Weighted>& first,
                                       const std::vector<Weighted>& second,
                                       std::vector<Weighted>& both) {
    Overlap overlap;
    std::size_t i = 0, j = 0;
    while (i < first.size() || j < second.size()) {
        if (j == second.size() || (i < first.size() && first[i].hash < second[j].hash)) {
            overlap.either += first[i].weight * first[i].count;
            ++i;
        } else if (i == first.size() || second[j].hash < first[i].hash) {
            overlap.either += second[j].weight * second[j].count;
            ++j;
        } else {
            double count = std::min(first[i].count, second[j].count);
            overlap.shared += first[i].weight * count;
            overlap.either += first[i].weight * std::max(first[i].count, second[j].count);
            both.push_back({first[i].hash, count, first[i].weight});
            ++i;
            ++j;
        }
    }
    return overlap;
}

// Gives each pair its standing, how many spreads it lies above the middle of the pairs of
// different students, and its chance among the background's independent pairs. With a middle of 12
// and a spread of 4, a pair at 40 stands at 7. Pairs of one student's sources are left out of the
// middle and the spread but still get their own figures.
void Comparison::placeInClass() {
    std::vector<double> values;
    for (const auto& pair : figures) {
        if (prepared[pair.a].student != prepared[pair.b].student) values.push_back(pair.unrounded);
    }
    std::vector<const Prepared*> others;
    for (const auto& source : background) {
        if (source.problem.empty()) others.push_back(&source);
    }
    // The background against itself (the independent pairs) and against the class.
    std::vector<std::vector<double>> extra(others.size());
    // One list for each background solution, so that the threads never write to the same vector;
    // they are joined in order afterwards.
    std::vector<std::vector<PairFigures>> alone(others.size());
    inParallel(others.size(), settings.parallel, [&](std::size_t i) {
        auto consider = [&](const Prepared& other, bool independentPair) {
            if (other.student == others[i]->student || !other.problem.empty()) return;
            PairFigures pair = compare(*others[i], other);
            extra[i].push_back(pair.unrounded);
            if (independentPair) alone[i].push_back(pair);
        };
        // Starting at i + 1 takes each background pair once. Only these pairs are surely
        // independent; those with the class add to the middle and the spread but not to the
        // chances.
        for (std::size_t j = i + 1; j < others.size(); ++j) consider(*others[j], true);
        for (const auto& source : prepared) consider(source, false);
    });
    for (const auto& more : extra) values.insert(values.end(), more.begin(), more.end());
    for (const auto& pairs : alone) {
        for (const auto& pair : pairs) {
            independent.push_back(pair.similarity);
            for (std::size_t q = 0; q < queryCount; ++q) independentOwn[q].push_back(pair.own[q]);
        }
    }
    // atLeast searches by halves and needs ascending order. Each query's column is sorted on its
    // own, so one position in two columns no longer means the same pair.
    std::sort(independent.begin(), independent.end());
    for (auto& column : independentOwn) std::sort(column.begin(), column.end());
    middle = median(values);
    // The values turn into distances from the middle, whose median resists a few copied pairs far
    // better than a standard deviation would. The factor 1.4826 puts it on the scale of a standard
    // deviation for normal data, and the floor of 1 keeps a class of nearly equal scores from
    // dividing by almost nothing.
    for (double& value : values) value = std::abs(value - middle);
    spread = std::max(1.0, 1.4826 * median(values));
    for (auto& pair : figures) {
        pair.standing = (pair.unrounded - middle) / spread;
        pair.independentAsHigh = atLeast(independent, pair.similarity);
        pair.chance = chanceOf(pair);
    }
}

namespace {

// P(X >= x) for X chi-squared with 2k degrees of freedom.
double chiSquaredTail(double x, std::size_t k) {
    // For an even number of degrees the tail is a finite sum, exp(-x/2) times the first k terms of
    // the series of exp(x/2), and each term comes from the one before. With x = 2 and k = 4 that
    // is 0.368 * (1 + 1 + 0.5 + 0.167), about 0.98.
    double half = x / 2, term = 1, sum = 1;
    for (std::size_t i = 1; i < k; ++i) {
        term *= half / static_cast<double>(i);
        sum += term;
    }
    return std::min(1.0, std::exp(-half) * sum);
}

}  // namespace

// Counts the figures not below `figure` in an ascending list: for 10 in 5, 10, 10, 20 it gives 3.
std::size_t Comparison::atLeast(const std::vector<int>& sorted, int figure) {
    auto reached = std::lower_bound(sorted.begin(), sorted.end(), figure);
    return static_cast<std::size_t>(sorted.end() - reached);
}

// Each query's chance is the share of independent pairs that reach its own
// code's figure, one more counted for the pair itself, so that no chance is
// 0; the four are combined by Fisher's method.
double Comparison::chanceOf(const PairFigures& pair) const {
    // Without independent pairs there is nothing to judge by, and 1 claims no evidence.
    if (independent.empty()) return 1;
    double statistic = 0;
    auto pairs = static_cast<double>(independent.size());
    for (std::size_t q = 0; q < queryCount; ++q) {
        auto reached = static_cast<double>(atLeast(independentOwn[q], pair.own[q]));
        // If none of 99 independent pairs reaches a query's figure, its share is 1/100 and adds
        // about 9.2. Four such queries make 36.8 and a chance near 0.000012. The figures in `own`
        // are used because Fisher's method expects separate tests, and a helper shared by several
        // queries would otherwise count as evidence in each.
        statistic += -2 * std::log((reached + 1) / (pairs + 1));
    }
    return chiSquaredTail(statistic, queryCount);
}

// Each symbol weighs by how rare the runs it lies in are among the
// students: 1 when no more than two hold them, down to nothing for a run
// that every student writes.
void Comparison::weighRuns(std::vector<Prepared>& all) {
    std::set<std::size_t> everyone;
    for (const auto& source : all) everyone.insert(source.student);
    auto students = static_cast<double>(everyone.size());
    // The scale on which a run held by two students weighs exactly 1. With 29 students it is log
    // 10: a run that 9 hold weighs log 3 / log 10, about 0.48, and one that all 29 hold weighs 0.
    // With two students or fewer it is not positive, and every run weighs 1.
    double pairOnly = std::log((students + 1) / 3);
    std::uint32_t length = settings.tiling.minimumMatch;
    for (std::size_t query = 0; query < queryCount; ++query) {
        // The students that hold each run, each once.
        std::unordered_map<std::uint64_t, std::set<std::size_t>> holders;
        for (const auto& source : all) {
            for (const auto& gram : source.indexed[query].longGrams()) {
                holders[gram.hash].insert(source.student);
            }
        }
        for (auto& source : all) {
            const IndexedStream& stream = source.indexed[query];
            std::vector<float>& weights = source.symbolWeights[query];
            // A symbol in no indexed run keeps the full weight of 1.
            weights.assign(stream.codes().size(), 1.0f);
            for (const auto& gram : stream.longGrams()) {
                auto held = static_cast<double>(holders[gram.hash].size());
                double rarity = pairOnly > 0 ? std::log((students + 1) / (held + 1)) / pairOnly : 1;
                auto weight = static_cast<float>(std::clamp(rarity, 0.0, 1.0));
                for (std::uint32_t k = 0; k < length; ++k) {
                    // Where runs overlap, the most common one decides, so a symbol of widely
                    // written code does not gain from a rare neighbour.
                    weights[gram.at + k] = std::min(weights[gram.at + k], weight);
                }
            }
            double total = 0;
            for (std::size_t i = 0; i < weights.size(); ++i) {
                // Barriers, the template's code among them, weigh nothing, so they add neither to
                // what matches nor to the length it is measured against.
                if (stream.codes()[i] == barrier) weights[i] = 0;
                total += weights[i];
            }
            source.totalWeight[query] = total;
        }
    }
    for (auto& source : all) {
        // Gives each token to the first query whose stream holds it. A helper reached from queries
        // 1 and 3 keeps its weight in query 1 and weighs 0 in query 3. Tokens are marked only
        // after the whole query is done, so that symbols of one query that share a token all keep
        // theirs.
        std::vector<bool> held(source.tokens.size(), false);
        for (std::size_t query = 0; query < queryCount; ++query) {
            const auto& symbols = source.streams[query];
            auto& own = source.ownSymbolWeights[query];
            own = source.symbolWeights[query];
            for (std::size_t k = 0; k < symbols.size(); ++k) {
                if (held[symbols[k].token]) own[k] = 0;
            }
            for (const auto& symbol : symbols) held[symbol.token] = true;
            source.ownTotalWeight[query] = 0;
            for (float weight : own) source.ownTotalWeight[query] += weight;
        }
        // For the pooled figure each token counts once, with the highest weight that any of its
        // symbols has in any query.
        source.tokenWeights.assign(source.tokens.size(), 0.0f);
        for (std::size_t query = 0; query < queryCount; ++query) {
            const auto& symbols = source.streams[query];
            for (std::size_t k = 0; k < symbols.size(); ++k) {
                float& weight = source.tokenWeights[symbols[k].token];
                weight = std::max(weight, source.symbolWeights[query][k]);
            }
        }
        source.pooledTokenWeight = 0;
        for (float weight : source.tokenWeights) source.pooledTokenWeight += weight;
    }
}

// The weighed features both hold over those either holds, shrunk when what
// they share is too little to tell copying from the exercise's own code.
// What they share that one independent solution of the background holds too
// counts for neither side, as the template's code does: what an independent
// student also wrote is no sign of copying.
Comparison::Overlap Comparison::graphOverlap(const Prepared& x, const Prepared& y,
                                             std::size_t query, bool ownCode) const {
    // With `ownCode` each query holds only what earlier queries did not, as the chance needs;
    // without it, all the code the query reaches.
    std::vector<Weighted> both;
    Overlap overlap = ownCode ? merged(x.own[query], y.own[query], both)
                              : merged(x.weighted[query], y.weighted[query], both);
    return unexplained(overlap, both, x, y, static_cast<int>(query));
}

// The -1 makes explainedWeight look at the solutions' pooled features instead of those of one
// query.
Comparison::Overlap Comparison::pooledOverlap(const Prepared& x, const Prepared& y) const {
    std::vector<Weighted> both;
    Overlap overlap = merged(x.pooled, y.pooled, both);
    return unexplained(overlap, both, x, y, -1);
}

Comparison::Overlap Comparison::unexplained(Overlap overlap, const std::vector<Weighted>& both,
                                            const Prepared& x, const Prepared& y, int query) const {
    double shared = overlap.shared, either = overlap.either;
    if (either <= 0 || shared <= 0) return {0, either};
    // Below this share the search through the whole background is skipped and the overlap stays as
    // it is. Above it the explained weight leaves both sides: 30 shared of 50 with 10 explained
    // becomes 20 of 40, so the share falls from 0.6 to 0.5.
    if (shared / either >= smallestExplained) {
        double explained = explainedWeight(both, x, y, query);
        shared -= explained;
        either -= explained;
    }
    return {std::max(0.0, shared), std::max(0.0, either)};
}

double Comparison::graphShare(Overlap overlap) const {
    if (overlap.either <= 0 || overlap.shared <= 0) return 0;
    // A weighted share, cut down in proportion while the shared weight is below fullEvidence: half
    // of the code shared, with half the full evidence, gives 0.5 * 0.5 = 0.25.
    return overlap.shared / overlap.either * std::min(1.0, overlap.shared / settings.fullEvidence);
}

int Comparison::graphFigure(Overlap overlap) const {
    return static_cast<int>(std::lround(100 * graphShare(overlap)));
}

// Returns the most that any single solution holds of the shared features, not the sum over
// several, since many solutions together would cover almost anything. Solutions by either student,
// or kin to either source, are passed over. Like merged, it needs both lists in hash order.
double Comparison::explainedWeight(const std::vector<Weighted>& both, const Prepared& x,
                                   const Prepared& y, int query) const {
    double most = 0;
    for (std::size_t k = 0; k < background.size(); ++k) {
        const Prepared& solution = background[k];
        if (solution.student == x.student || solution.student == y.student) continue;
        if (x.kin[k] || y.kin[k]) continue;
        const auto& theirs =
            query < 0 ? solution.pooled : solution.weighted[static_cast<std::size_t>(query)];
        double held = 0;
        std::size_t i = 0, j = 0;
        while (i < both.size() && j < theirs.size()) {
            if (both[i].hash < theirs[j].hash) {
                ++i;
            } else if (theirs[j].hash < both[i].hash) {
                ++j;
            } else {
                held += both[i].weight * std::min(both[i].count, theirs[j].count);
                ++i;
                ++j;
            }
        }
        most = std::max(most, held);
    }
    return most;
}

// Each query's figures, and the pair's from all four queries' weighed
// features and tokens pooled, each feature and token once: a query counts as
// much as it holds of rare code, so that one short query that honest
// solutions write alike weighs little, a helper that two queries share counts
// once, and two copied queries of four show as half the code.
PairFigures Comparison::compare(const Prepared& x, const Prepared& y) const {
    // The fields a and b, the standing and the chance are not set here; the callers that need them
    // fill them in.
    PairFigures result;
    std::vector<std::uint32_t> matchedA, matchedB;
    for (std::size_t query = 0; query < queryCount; ++query) {
        const IndexedStream& first = x.indexed[query];
        const IndexedStream& second = y.indexed[query];
        const std::vector<float>& weightsA = x.symbolWeights[query];
        const std::vector<float>& weightsB = y.symbolWeights[query];
        // 0 marks a query that is missing or was left as in the template, so it never counts as
        // identical.
        bool identical = x.queryText[query] != 0 && x.queryText[query] == y.queryText[query];
        const std::vector<float>& ownA = x.ownSymbolWeights[query];
        const std::vector<float>& ownB = y.ownSymbolWeights[query];
        double matched = 0, ownMatched = 0;
        // Both sides' weights are summed and set against both lengths: 30 matched on each side,
        // with lengths of 40 and 80, make 60 of 120, a tiling of 50. The matched token numbers are
        // gathered too, for the pooled figure below.
        for (const Tile& tile : tiles(first, second, settings.tiling)) {
            for (std::uint32_t k = 0; k < tile.length; ++k) {
                matched += weightsA[tile.a + k];
                matched += weightsB[tile.b + k];
                ownMatched += ownA[tile.a + k] + ownB[tile.b + k];
                matchedA.push_back(x.streams[query][tile.a + k].token);
                matchedB.push_back(y.streams[query][tile.b + k].token);
            }
        }
        // A query copied letter for letter is all shared.
        if (identical) {
            for (const auto& symbol : x.streams[query]) matchedA.push_back(symbol.token);
            for (const auto& symbol : y.streams[query]) matchedB.push_back(symbol.token);
        }
        double length = x.totalWeight[query] + y.totalWeight[query];
        result.tiling[query] =
            length > 0 ? static_cast<int>(std::lround(100 * matched / length)) : 0;
        result.structure[query] = graphFigure(graphOverlap(x, y, query));
        result.queries[query] =
            identical ? 100 : combined(result.structure[query], result.tiling[query]);
        double ownLength = x.ownTotalWeight[query] + y.ownTotalWeight[query];
        int ownTiling =
            ownLength > 0 ? static_cast<int>(std::lround(100 * ownMatched / ownLength)) : 0;
        int ownGraph = graphFigure(graphOverlap(x, y, query, true));
        result.own[query] = identical ? 100 : combined(ownGraph, ownTiling);
    }
    // A token may be gathered several times, by tiles of more than one query or by an identical
    // one, so repeats are dropped before the weights are added. Without that the matched weight
    // could exceed the length.
    auto weighed = [](std::vector<std::uint32_t>& tokens, const Prepared& source) {
        std::sort(tokens.begin(), tokens.end());
        tokens.erase(std::unique(tokens.begin(), tokens.end()), tokens.end());
        double weight = 0;
        for (std::uint32_t token : tokens) weight += source.tokenWeights[token];
        return weight;
    };
    double matched = weighed(matchedA, x) + weighed(matchedB, y);
    double length = x.pooledTokenWeight + y.pooledTokenWeight;
    double tiled = length > 0 ? matched / length : 0;
    Overlap pooled = pooledOverlap(x, y);
    result.similarity = combined(graphFigure(pooled), static_cast<int>(std::lround(100 * tiled)));
    // The same before rounding, for placing the pair in its class.
    double graph = graphShare(pooled);
    // The formula of combined on unrounded shares, so that pairs with the same whole percentage
    // can still differ in standing.
    result.unrounded = 100 * (graph + (1 - graph) * tiled * tilingShare);
    return result;
}

// Tiles with the same settings and indexes as compare, so the runs are the ones that counted in
// the pair's figures. `a` and `b` are positions in the list of sources. Entry k of tokensA matches
// entry k of tokensB, and both are token numbers of their own source. A pair with no common run
// gives an empty list.
std::vector<MatchedRun> Comparison::matchedRuns(std::uint32_t a, std::uint32_t b) const {
    std::vector<MatchedRun> runs;
    for (std::size_t query = 0; query < queryCount; ++query) {
        const auto& symbolsA = prepared[a].streams[query];
        const auto& symbolsB = prepared[b].streams[query];
        for (const Tile& tile :
             tiles(prepared[a].indexed[query], prepared[b].indexed[query], settings.tiling)) {
            MatchedRun run;
            run.query = query;
            for (std::uint32_t k = 0; k < tile.length; ++k) {
                run.tokensA.push_back(symbolsA[tile.a + k].token);
                run.tokensB.push_back(symbolsB[tile.b + k].token);
            }
            runs.push_back(std::move(run));
        }
    }
    return runs;
}
