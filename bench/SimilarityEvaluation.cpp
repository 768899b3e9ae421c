// similarity-evaluation: the comparison's figures on folders of sources whose
// copies are known, as an examiner's class would be compared. It prints the
// margin (the lowest whole copy minus the highest honest pair), the honest
// pairs flagged at the default, the whole copies not flagged, each
// disguise's figures and each partial copy's query figures.
//
//   similarity-evaluation [--split FILE --half NAME] [--background LIST]
//                         [--copies FILE]... [--pairs FILE] FOLDER...
//
// A copies file has lines `COPY ORIGINAL QUERIES DISGUISES`: paths relative
// to the file's folder, QUERIES `1234` for a whole copy or the digits of the
// queries copied, DISGUISES a comma-separated list. A folder's own
// `copies.txt` is read without being named. A split file has lines `PATH
// HALF` (paths relative to its folder); with --half only the sources of that
// half are compared, without it every source. --background names another
// list of the independent solutions that count beside the class (see
// ComparisonSettings), `none` for none. --pairs writes every pair's figures
// as tab-separated lines, for study. Two sources joined by copies, directly
// or through others, are never an honest pair.
#include "DisjointSets.h"
#include "SimilarityPage.h"
#include "SourceComparison.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One line of a copies file. Once readCopies has run, `copy` and `original` hold canonical paths,
// while `queries` keeps the digits as written. A whole copy is recognised by the exact text
// `1234`, so the same digits in another order would count as a partial copy.
struct Copy {
    std::string copy;
    std::string original;
    std::string queries;
    std::vector<std::string> disguises;
    bool whole() const { return queries == "1234"; }
    // `query` counts from 0 while the digits count from 1: with `queries` at "13", query 2 looks
    // for '3' and is copied, query 1 looks for '2' and is not.
    bool copied(std::size_t query) const {
        return queries.find(static_cast<char>('1' + query)) != std::string::npos;
    }
};

// `split` and `half` are either both set or both empty once parse has returned; an empty
// `background` keeps the built-in list and an empty `pairs` writes no file.
struct Arguments {
    std::vector<std::string> copies;
    std::string split;
    std::string half;
    std::string background;
    std::string pairs;
    std::vector<std::string> folders;
};

// Copies files, split files and the folder scan may spell one file's path differently; its
// canonical form lets them be matched as plain strings. The weak form also accepts a path that
// does not exist, so a split file may name a source that is gone.
std::string key(const fs::path& path) { return fs::weakly_canonical(path).string(); }

// Blanks around an item are trimmed and empty items dropped: " a, b,," gives "a" and "b".
std::vector<std::string> commaSeparated(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, ',')) {
        item.erase(0, item.find_first_not_of(" \t"));
        // For an item of blanks alone the search finds nothing and returns npos; adding 1 wraps it
        // to 0, so the item stays empty and is skipped below.
        item.erase(item.find_last_not_of(" \t\r") + 1);
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

// Blank lines, lines starting with '#' and lines with fewer than three fields are skipped. A file
// that cannot be read, or a named source that is not there, throws and so ends the whole run.
std::vector<Copy> readCopies(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    fs::path folder = fs::path(file).parent_path();
    std::vector<Copy> copies;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Copy copy;
        std::string rest;
        fields >> copy.copy >> copy.original >> copy.queries;
        // What is left of the line still has its leading blank, and a carriage return in a file
        // with Windows line ends; commaSeparated trims both.
        std::getline(fields, rest);
        if (copy.queries.empty()) continue;
        // A name that is no file would leave its pair counted as honest.
        for (const std::string* name : {&copy.copy, &copy.original}) {
            if (!fs::is_regular_file(folder / *name))
                throw std::runtime_error(file + " names " + *name + ", which is not there");
        }
        copy.copy = key(folder / copy.copy);
        copy.original = key(folder / copy.original);
        copy.disguises = commaSeparated(rest);
        copies.push_back(copy);
    }
    return copies;
}

// The sources of `half` in the split file, by their keys.
std::set<std::string> readHalf(const std::string& file, const std::string& half) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    fs::path folder = fs::path(file).parent_path();
    std::set<std::string> chosen;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string path, name;
        fields >> path >> name;
        if (name == half) chosen.insert(key(folder / path));
    }
    return chosen;
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, not an error.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A word that is no known option is taken as a folder. --copies may be repeated and adds up; for
// the other options the last value given wins.
Arguments parse(int argc, char* argv[]) {
    Arguments arguments;
    // The pointers lead into the local `arguments`, so that one assignment below serves all the
    // options that take a single value.
    std::map<std::string, std::string*> single{{"--split", &arguments.split},
                                               {"--half", &arguments.half},
                                               {"--background", &arguments.background},
                                               {"--pairs", &arguments.pairs}};
    for (int i = 1; i < argc; ++i) {
        std::string word = argv[i];
        bool valued = word == "--copies" || single.count(word) > 0;
        if (valued && i + 1 >= argc) throw std::runtime_error(word + " needs a value");
        if (word == "--copies") {
            arguments.copies.emplace_back(argv[++i]);
        } else if (valued) {
            *single[word] = argv[++i];
        } else {
            arguments.folders.push_back(word);
        }
    }
    // Each folder's own list goes through the same reading as the named ones, after them.
    for (const auto& folder : arguments.folders) {
        fs::path own = fs::path(folder) / "copies.txt";
        if (fs::exists(own)) arguments.copies.push_back(own.string());
    }
    // Comparing the two empty() results rejects --split without --half and the reverse, but
    // accepts both or neither.
    if (arguments.folders.empty() || arguments.split.empty() != arguments.half.empty()) {
        throw std::runtime_error(
            "usage: similarity-evaluation [--split FILE --half NAME] [--background LIST] "
            "[--copies FILE]... [--pairs FILE] FOLDER...");
    }
    return arguments;
}

// Sources come out folder by folder in the order of the command line. Their positions become the
// indexes by which pairs name them, so the order has to be repeatable.
std::vector<SourceFile> readSources(const Arguments& arguments) {
    std::set<std::string> half;
    if (!arguments.split.empty()) half = readHalf(arguments.split, arguments.half);
    std::vector<SourceFile> sources;
    for (const auto& folder : arguments.folders) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".cpp") {
                found.push_back(entry.path());
            }
        }
        // Directory iteration has no specified order; sorting gives the same indexes and the same
        // output from run to run.
        std::sort(found.begin(), found.end());
        for (const auto& path : found) {
            if (!arguments.split.empty() && half.count(key(path)) == 0) continue;
            // The source is recorded under its canonical path because Evaluation looks up both
            // ends of a copy by that string.
            sources.push_back({key(path), "", readText(path)});
        }
    }
    return sources;
}

// For printing only: files of the same name in different folders look alike here, so matching uses
// the full key.
std::string shortName(const std::string& path) { return fs::path(path).filename().string(); }

std::string listed(const std::array<int, queryCount>& values) {
    std::string text;
    for (std::size_t q = 0; q < queryCount; ++q) text += (q ? " " : "") + std::to_string(values[q]);
    return text;
}

// The pair's figure, its queries', its standing and its chance among
// independent pairs, then the queries' figures from their graphs and from
// tiling.
std::string figures(const PairFigures& pair) {
    // Standing is printed with one decimal and the chance in scientific form, as very small
    // chances would otherwise show as 0.0: 0.00012 prints as 1.2e-04.
    std::ostringstream text;
    text << pair.similarity << "% (" << listed(pair.queries) << "), " << std::fixed
         << std::setprecision(1) << pair.standing << " above, " << pair.independentAsHigh
         << " independent as high, chance " << std::setprecision(1) << std::scientific
         << pair.chance << std::fixed << "; graph " << listed(pair.structure) << ", tiling "
         << listed(pair.tiling);
    return text.str();
}

// Sorts the compared pairs into copies, honest pairs and pairs of one family, and prints the
// figures of each. The constructor does all the classifying and collects the honest pairs'
// figures; the printing methods only read them and can run in any order.
class Evaluation {
  public:
    Evaluation(const Comparison& compared, std::vector<Copy> known)
        : comparison(compared), copies(std::move(known)), families(compared.sources().size()) {
        const auto& sources = comparison.sources();
        for (std::size_t i = 0; i < sources.size(); ++i) index[sources[i].name] = i;
        // Copies with an end outside the compared sources, as when --half leaves one out, are
        // dropped. This comes before the loop below, which stores pointers into `copies` and looks
        // up both ends with operator[], where a missing name would silently become source 0.
        copies.erase(std::remove_if(copies.begin(), copies.end(),
                                    [&](const Copy& copy) {
                                        return index.count(copy.copy) == 0 ||
                                               index.count(copy.original) == 0;
                                    }),
                     copies.end());
        // Joining is transitive: if B copies A and C copies B, all three share a root, so the pair
        // A and C is not honest although no line lists it.
        for (const auto& copy : copies) {
            std::size_t a = index[copy.copy], b = index[copy.original];
            families.join(a, b);
            // The smaller index goes first, the order in which copyOfPair looks a pair up. If two
            // lines name the same pair, the later one stands.
            copyOf[{std::min(a, b), std::max(a, b)}] = &copy;
        }
        // Needs the finished families: a pair judged before the last join could still be taken for
        // honest.
        for (const auto& pair : comparison.pairs()) {
            if (!honest(pair)) continue;
            for (std::size_t q = 0; q < queryCount; ++q) {
                highestHonestQuery[q] = std::max(highestHonestQuery[q], pair.queries[q]);
                honestQueries[q].push_back(pair.queries[q]);
            }
        }
        // honestAsHigh searches these columns by bisection and needs them in ascending order.
        for (auto& column : honestQueries) std::sort(column.begin(), column.end());
    }

    // How many honest pairs reach `figure` in query `q`.
    std::size_t honestAsHigh(std::size_t q, int figure) const {
        const auto& column = honestQueries[q];
        // Counts from the first value not below `figure` to the end, so equal figures are
        // included: in 10, 20, 20, 50 the figure 20 gives 3.
        return static_cast<std::size_t>(column.end() -
                                        std::lower_bound(column.begin(), column.end(), figure));
    }

    // Null for a pair that no copies line joins directly, which may still be of one family;
    // callers ask honest() to tell the two apart.
    const Copy* copyOfPair(const PairFigures& pair) const {
        auto found = copyOf.find({pair.a, pair.b});
        return found == copyOf.end() ? nullptr : found->second;
    }

    bool honest(const PairFigures& pair) { return families.root(pair.a) != families.root(pair.b); }

    std::string names(const PairFigures& pair) const {
        const auto& sources = comparison.sources();
        return shortName(sources[pair.a].name) + " + " + shortName(sources[pair.b].name);
    }

    // The number of copies is of those kept by the constructor, not of all the lines read.
    void printHeader() const {
        const auto& sources = comparison.sources();
        std::cout << sources.size() << " sources, " << comparison.pairs().size() << " pairs, "
                  << copies.size() << " copies\n";
        std::cout << "independent pairs of the background: " << comparison.independentPairs()
                  << ", the highest " << comparison.highestIndependent() << "%\n";
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (!comparison.problem(i).empty()) {
                std::cout << "not compared: " << shortName(sources[i].name) << ": "
                          << comparison.problem(i) << "\n";
            }
        }
    }

    void printMarginAndFlags() {
        // Both start just outside the percentages, so the first pair of each kind replaces them.
        // The margin is negative when the kinds overlap: a lowest copy of 55 and a highest honest
        // pair of 60 give -5.
        int lowestCopy = 101, highestHonest = -1;
        std::string lowestName, highestName;
        const PairFigures* leastLikelyHonest = nullptr;
        const PairFigures* likeliestCopy = nullptr;
        std::vector<std::string> flaggedHonest, missedCopies, highest;
        std::size_t honestPairs = 0;
        for (const auto& pair : comparison.pairs()) {
            const Copy* copy = copyOfPair(pair);
            bool isFlagged = flagged(pair, defaultThreshold);
            if (copy != nullptr) {
                // A partial copy counts neither as a whole copy nor as honest; printPartials
                // judges it by query.
                if (!copy->whole()) continue;
                if (pair.similarity < lowestCopy) {
                    lowestCopy = pair.similarity;
                    lowestName = names(pair);
                }
                if (!isFlagged) missedCopies.push_back(names(pair) + ": " + figures(pair));
                // The copy with the highest chance is the one that looks most like independent
                // work. It is set against the honest pair with the lowest chance, to show whether
                // a limit on chance could part the two kinds.
                if (likeliestCopy == nullptr || pair.chance > likeliestCopy->chance)
                    likeliestCopy = &pair;
                continue;
            }
            // Pairs joined only through other copies are left out of both sides.
            if (!honest(pair)) continue;
            ++honestPairs;
            // Takes the first five honest pairs as they come, so the heading printed over them
            // relies on comparison.pairs() running from the highest down.
            if (highest.size() < 5) highest.push_back(names(pair) + ": " + figures(pair));
            if (pair.similarity > highestHonest) {
                highestHonest = pair.similarity;
                highestName = names(pair);
            }
            if (isFlagged) flaggedHonest.push_back(names(pair) + ": " + figures(pair));
            if (leastLikelyHonest == nullptr || pair.chance < leastLikelyHonest->chance)
                leastLikelyHonest = &pair;
        }
        std::cout << "margin: " << lowestCopy - highestHonest << " points (lowest whole copy "
                  << lowestCopy << "%, " << lowestName << "; highest honest pair " << highestHonest
                  << "%, " << highestName << ")\n";
        // Without a whole copy or without an honest pair there is nothing to compare, and one of
        // the pointers is null.
        if (likeliestCopy != nullptr && leastLikelyHonest != nullptr) {
            std::cout << "chance: the likeliest whole copy " << chanceText(likeliestCopy->chance)
                      << " (" << names(*likeliestCopy) << "), the least likely honest pair "
                      << chanceText(leastLikelyHonest->chance) << " (" << names(*leastLikelyHonest)
                      << "), the flag at " << chanceText(defaultChance) << "\n";
        }
        std::cout << "honest pairs flagged at the default: " << flaggedHonest.size() << " of "
                  << honestPairs << "\n";
        for (const auto& line : flaggedHonest) std::cout << "  " << line << "\n";
        std::cout << "the highest honest pairs:\n";
        for (const auto& line : highest) std::cout << "  " << line << "\n";
        std::cout << "whole copies not flagged at the default: " << missedCopies.size() << "\n";
        for (const auto& line : missedCopies) std::cout << "  " << line << "\n";
        std::cout << "the highest honest pair's query figures: " << listed(highestHonestQuery)
                  << "\n";
    }

    void printDisguises() {
        // A copy with several disguises is listed under each of them, and one with none does not
        // appear. The map puts the disguises in alphabetical order.
        std::map<std::string, std::vector<const Copy*>> byDisguise;
        for (const auto& copy : copies) {
            for (const auto& disguise : copy.disguises) byDisguise[disguise].push_back(&copy);
        }
        std::cout << "disguises (copy: pair figure (metodo1 to 4), standing):\n";
        for (const auto& [disguise, list] : byDisguise) {
            std::cout << "  " << disguise << ":\n";
            for (const Copy* copy : list) {
                std::cout << "    " << shortName(copy->copy) << " of " << shortName(copy->original)
                          << " [" << copy->queries << "]: " << figures(pairOf(*copy)) << "\n";
            }
        }
    }

    // A partial copy shows when each copied query is above the pair's other
    // queries and above that query in every honest pair; less strictly, when
    // at most one honest pair in a hundred reaches it there.
    void printPartials() {
        std::cout << "partial copies (copied queries in brackets, then how many honest pairs "
                     "reach each in the same query):\n";
        int partials = 0, shown = 0, rare = 0;
        for (const auto& copy : copies) {
            if (copy.whole()) continue;
            ++partials;
            const PairFigures& pair = pairOf(copy);
            // The starting values let a comparison with no other queries pass. For a copy of
            // queries 1 and 3 with figures 90 40 80 30, the lowest copied is 80 and the highest
            // other 40, so the copied ones stand out.
            int highestOther = -1;
            bool aboveHonest = true;
            int lowestCopied = 101;
            bool fewHonest = true;
            std::ostringstream line, reached;
            // The constructor adds one value to each column for every honest pair, so any column's
            // length is their number.
            std::size_t honestPairs = honestQueries[0].size();
            for (std::size_t q = 0; q < queryCount; ++q) {
                bool copied = copy.copied(q);
                line << (copied ? " [" : " ") << pair.queries[q] << (copied ? "]" : "");
                if (!copied) {
                    highestOther = std::max(highestOther, pair.queries[q]);
                    continue;
                }
                lowestCopied = std::min(lowestCopied, pair.queries[q]);
                std::size_t asHigh = honestAsHigh(q, pair.queries[q]);
                reached << " " << asHigh;
                // One in a hundred, in whole numbers: of 250 honest pairs, 2 may reach the figure
                // (200 <= 250) but 3 may not (300 > 250). Below 100 honest pairs, none may.
                fewHonest = fewHonest && asHigh * 100 <= honestPairs;
                // A figure of 100 passes even when an honest pair has it too, since nothing could
                // be higher.
                aboveHonest = aboveHonest &&
                              (pair.queries[q] > highestHonestQuery[q] || pair.queries[q] == 100);
            }
            bool highest = lowestCopied > highestOther;
            // Both totals require the copied queries to lead their own pair; they differ only in
            // how strictly the honest pairs are held against them.
            shown += highest && aboveHonest;
            rare += highest && fewHonest;
            std::cout << "  " << shortName(copy.copy) << " of " << shortName(copy.original) << ":"
                      << line.str() << " (" << reached.str().substr(1) << " of " << honestPairs
                      << ")" << (highest ? "" : "  <- not the pair's highest")
                      << (aboveHonest ? "" : "  <- not above every honest pair's same query")
                      << "\n";
        }
        std::cout << "partial copies whose copied queries are the pair's highest and above every "
                     "honest pair's same query: "
                  << shown << " of " << partials << "\n";
        std::cout << "partial copies whose copied queries are the pair's highest and reached by "
                     "at most 1% of the honest pairs there: "
                  << rare << " of " << partials << "\n";
    }

    void writePairs(const std::string& file) {
        std::ofstream out(file);
        // The heading has to keep step with the fields written below: q, g, t and o stand for the
        // queries, structure, tiling and own figures, four columns each.
        out << "a\tb\trelation\tsimilarity\tstanding\tas_"
               "high\tchance\tq1\tq2\tq3\tq4\tg1\tg2\tg3\tg4\tt1"
               "\tt2\tt3\tt4\to1\to2\to3\to4\n";
        for (const auto& pair : comparison.pairs()) {
            const Copy* copy = copyOfPair(pair);
            // A partial copy's relation is its digits, such as `13`; `family` marks a pair joined
            // only through other copies.
            std::string relation = copy != nullptr ? (copy->whole() ? "whole" : copy->queries)
                                   : honest(pair)  ? "honest"
                                                   : "family";
            out << shortName(comparison.sources()[pair.a].name) << '\t'
                << shortName(comparison.sources()[pair.b].name) << '\t' << relation << '\t'
                << pair.similarity << '\t' << pair.standing << '\t' << pair.independentAsHigh
                << '\t' << pair.chance;
            for (const auto* values : {&pair.queries, &pair.structure, &pair.tiling, &pair.own}) {
                for (int value : *values) out << '\t' << value;
            }
            out << '\n';
        }
    }

  private:
    // Searches all pairs, with the smaller index as `a`. A copy whose pair is not in the
    // comparison throws, which ends the run with status 1.
    const PairFigures& pairOf(const Copy& copy) {
        std::size_t a = index[copy.copy], b = index[copy.original];
        for (const auto& pair : comparison.pairs()) {
            if (pair.a == std::min(a, b) && pair.b == std::max(a, b)) return pair;
        }
        throw std::runtime_error("no pair for " + copy.copy);
    }

    // Not owned: the comparison must outlive this object, as it does in main.
    const Comparison& comparison;
    // `copyOf` points into this vector, so it must not grow, shrink or be reordered after the
    // constructor.
    std::vector<Copy> copies;
    std::map<std::string, std::size_t> index;
    DisjointSets families;
    std::map<std::pair<std::size_t, std::size_t>, const Copy*> copyOf;
    // The highest honest figure of each query by itself, so the values may come from different
    // pairs: 90 10 and 20 70 give 90 70.
    std::array<int, queryCount> highestHonestQuery{};
    std::array<std::vector<int>, queryCount> honestQueries;
};

}  // namespace

int main(int argc, char* argv[]) {
    try {
        Arguments arguments = parse(argc, argv);
        std::vector<SourceFile> sources = readSources(arguments);
        std::vector<Copy> copies;
        for (const auto& file : arguments.copies) {
            for (const auto& copy : readCopies(file)) copies.push_back(copy);
        }
        ComparisonSettings settings = builtSettings();
        // hardware_concurrency may return 0 when the number is unknown; at least one thread is
        // asked for.
        settings.parallel = std::max(1u, std::thread::hardware_concurrency());
        // An empty option leaves the built-in background in place; only the word `none` clears it.
        if (arguments.background == "none") {
            settings.background.clear();
        } else if (!arguments.background.empty()) {
            settings.background = arguments.background;
        }
        // The kit's source as handed out, with its four queries unwritten, is passed beside the
        // submissions.
        std::string given = readText(fs::path(settings.kit) / "build/ArchivioMusicale.cpp");
        Comparison comparison(sources, given, settings);
        Evaluation evaluation(comparison, std::move(copies));
        evaluation.printHeader();
        evaluation.printMarginAndFlags();
        evaluation.printDisguises();
        evaluation.printPartials();
        if (!arguments.pairs.empty()) evaluation.writePairs(arguments.pairs);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "similarity-evaluation: " << error.what() << std::endl;
        return 1;
    }
}
