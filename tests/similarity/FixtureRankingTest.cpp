// The comparison on the suite's fixtures: independent solutions of the exam
// written in different styles, copies of some of them (light to heavy), and
// partial copies that took two of the four queries. Every copied pair must
// rank above every independent one, and the per-query figures must name the
// queries a partial copy took.
#include "Files.h"
#include "SimilarityPage.h"
#include "SourceComparison.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> independent = {"beginner",   "counting",    "cstyle",
                                              "functional", "graphstruct", "levels",
                                              "maps",       "recursive",   "sorted"};

// A copy, its original and the queries it took, as "34".
struct Copy {
    std::string copy;
    std::string original;
    std::string queries;
};

std::vector<Copy> copies() {
    std::ifstream list(fs::path(FIXTURES) / "copies.txt");
    std::vector<Copy> found;
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Copy copy;
        fields >> copy.copy >> copy.original >> copy.queries;
        found.push_back(copy);
    }
    return found;
}

SourceFile fixture(const fs::path& path) { return {path.filename().string(), "", readFile(path)}; }

std::vector<SourceFile> allFixtures() {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(FIXTURES)) {
        if (entry.path().extension() == ".cpp") paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<SourceFile> sources;
    for (const auto& path : paths) sources.push_back(fixture(path));
    return sources;
}

ComparisonSettings settings() {
    ComparisonSettings chosen = builtSettings();
    chosen.parallel = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    return chosen;
}

std::string kitTemplate() { return readFile(KIT_TEMPLATE); }

// The pair of the two names, in either order.
std::string pairName(const std::string& a, const std::string& b) {
    return std::min(a, b) + " + " + std::max(a, b);
}

std::map<std::string, PairFigures> figuresByPair(const Comparison& comparison) {
    std::map<std::string, PairFigures> byPair;
    for (const auto& pair : comparison.pairs()) {
        byPair[pairName(comparison.sources()[pair.a].name, comparison.sources()[pair.b].name)] =
            pair;
    }
    return byPair;
}

TEST(FixtureRankingTest, EveryCopyRanksAboveEveryIndependentPair) {
    Comparison comparison(allFixtures(), kitTemplate(), settings());
    ASSERT_EQ(comparison.sources().size(), 17u);
    for (std::size_t i = 0; i < comparison.sources().size(); ++i) {
        EXPECT_EQ(comparison.problem(i), "") << comparison.sources()[i].name;
    }
    std::set<std::string> copied, wholeCopies;
    for (const auto& copy : copies()) {
        copied.insert(pairName(copy.copy, copy.original));
        if (copy.queries == "1234") wholeCopies.insert(pairName(copy.copy, copy.original));
    }
    ASSERT_EQ(copied.size(), 9u);

    int lowestCopy = 101, highestIndependent = -1;
    std::string lowestCopyName, highestIndependentName;
    for (const auto& [name, pair] : figuresByPair(comparison)) {
        if (copied.count(name) > 0) {
            if (pair.similarity < lowestCopy) lowestCopyName = name;
            lowestCopy = std::min(lowestCopy, pair.similarity);
        } else {
            if (pair.similarity > highestIndependent) highestIndependentName = name;
            highestIndependent = std::max(highestIndependent, pair.similarity);
        }
    }
    EXPECT_GT(lowestCopy, highestIndependent)
        << lowestCopyName << " against " << highestIndependentName;
    // Flagged at the default: no independent pair, and every whole copy but
    // the one that moves its walk into a helper of its own, whose chance
    // (about 1 in 200,000) honest authors who write alike reach too.
    const std::set<std::string> unflaggedCopies = {"graphstruct-extracted.cpp + graphstruct.cpp"};
    for (const auto& [name, pair] : figuresByPair(comparison)) {
        bool whole = wholeCopies.count(name) > 0;
        if (!whole && copied.count(name) > 0) continue;
        EXPECT_EQ(flagged(pair, defaultThreshold), whole && unflaggedCopies.count(name) == 0)
            << name;
    }
    std::cout << "lowest copy " << lowestCopy << "% (" << lowestCopyName
              << "), highest independent pair " << highestIndependent << "% ("
              << highestIndependentName << ")" << std::endl;
}

TEST(FixtureRankingTest, TheQueriesOfAPartialCopyAreTheCopiedOnes) {
    Comparison comparison(allFixtures(), kitTemplate(), settings());
    std::map<std::string, PairFigures> byPair = figuresByPair(comparison);
    int partial = 0;
    for (const auto& copy : copies()) {
        if (copy.queries == "1234") continue;
        ++partial;
        SCOPED_TRACE(copy.copy);
        const PairFigures& pair = byPair.at(pairName(copy.copy, copy.original));
        for (std::size_t query = 0; query < queryCount; ++query) {
            bool taken = copy.queries.find(static_cast<char>('1' + query)) != std::string::npos;
            if (taken) {
                EXPECT_GE(pair.queries[query], defaultThreshold) << "metodo" << query + 1;
            } else {
                EXPECT_LT(pair.queries[query], defaultThreshold) << "metodo" << query + 1;
            }
        }
    }
    EXPECT_EQ(partial, 3);
}

// One disguise at a time, applied to one independent solution, in a class of
// all the independent solutions.
class DisguiseTest : public testing::TestWithParam<std::string> {};

TEST_P(DisguiseTest, TheCopyStaysAboveEveryIndependentPair) {
    std::vector<SourceFile> sources;
    for (const auto& name : independent) {
        sources.push_back(fixture(fs::path(FIXTURES) / (name + ".cpp")));
    }
    SourceFile disguised = fixture(fs::path(DISGUISES) / (GetParam() + ".cpp"));
    disguised.name = "disguised " + disguised.name;
    sources.push_back(disguised);
    Comparison comparison(sources, kitTemplate(), settings());
    const PairFigures& first = comparison.pairs().front();
    std::set<std::string> names{comparison.sources()[first.a].name,
                                comparison.sources()[first.b].name};
    EXPECT_EQ(names, (std::set<std::string>{"sorted.cpp", disguised.name}));
    EXPECT_GT(first.similarity, comparison.pairs()[1].similarity);
    EXPECT_GE(first.similarity, defaultThreshold);
    std::cout << GetParam() << ": " << first.similarity << "% (";
    for (int figure : first.queries) std::cout << " " << figure;
    std::cout << " ), next pair " << comparison.pairs()[1].similarity << "%" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Disguises, DisguiseTest,
                         testing::Values("layout", "names", "order", "loops", "increments",
                                         "deadcode", "helpers", "everything"),
                         [](const testing::TestParamInfo<std::string>& disguise) {
                             return disguise.param;
                         });

// A template that gives the students real code: two students who keep it
// and write the rest themselves are told apart only once it is left out.
TEST(FixtureRankingTest, TheTemplatesCodeNeverCountsAsAMatch) {
    const std::string given = R"(#include "ArchivioMusicale.h"
#include <vector>
// Test 2: fill in the sort.
int ArchivioMusicale::metodo2() {
    if (content.empty()) return -1;
    std::vector<int> prices;
    for (const auto& album : content) prices.push_back(album.getPrezzo());
    std::vector<int> counts(prices.size(), 0);
    for (std::size_t i = 0; i < prices.size(); ++i) counts[i] = prices[i] * 2 + 1;
    return -1;
}
)";
    std::string first = given;
    first.replace(first.rfind("    return -1;"), 14,
                  "    std::sort(prices.begin(), prices.end());\n"
                  "    return prices[prices.size() / 2];");
    std::string second = given;
    second.replace(second.rfind("    return -1;"), 14,
                   "    std::nth_element(prices.begin(), prices.begin() + prices.size() / 2,\n"
                   "                     prices.end());\n"
                   "    return *(prices.begin() + prices.size() / 2);");
    std::vector<SourceFile> pair{{"first", "", first}, {"second", "", second}};

    Comparison withTemplate(pair, given, settings());
    Comparison withoutTemplate(pair, "", settings());
    // Left out, the template's code counts for nothing; counted, it would
    // make the two look alike.
    int left = withTemplate.pairs().front().queries[1];
    int counted = withoutTemplate.pairs().front().queries[1];
    EXPECT_LT(left, 10);
    EXPECT_GT(counted, left + 10);
    std::cout << "metodo2 with the template left out " << left << "%, counted " << counted << "%"
              << std::endl;

    // Two students who handed in the untouched template share nothing.
    Comparison untouched({{"a", "", given}, {"b", "", given}}, given, settings());
    EXPECT_EQ(untouched.pairs().front().similarity, 0);
}

}  // namespace
