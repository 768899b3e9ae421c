// A pair's figures do not move with the folder: the fixtures' class compared
// alone, then with one student's source handed in three more times (two of
// them under the student's signature, one a copy of the same text under
// another archive's name) and with two more students who copied no one.
// Every pair of the first class keeps its figures within a few points and
// its standing within half a robust standard deviation (a tenth of a higher
// one), and the same pairs stand out.
#include "Files.h"
#include "SimilarityPage.h"
#include "SourceComparison.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The most a pair's figure, and its standing above the class, may move.
constexpr int fewPoints = 3;
constexpr double littleStanding = 0.5;

std::vector<SourceFile> fixtureClass() {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::directory_iterator(FIXTURES)) {
        if (entry.path().extension() == ".cpp") paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<SourceFile> sources;
    for (const auto& path : paths) {
        std::string name = path.filename().string();
        sources.push_back({name, "Student " + path.stem().string(), readFile(path)});
    }
    return sources;
}

std::map<std::string, PairFigures> byPair(const Comparison& comparison) {
    std::map<std::string, PairFigures> pairs;
    for (const auto& pair : comparison.pairs()) {
        pairs[comparison.sources()[pair.a].name + " + " + comparison.sources()[pair.b].name] = pair;
    }
    return pairs;
}

ComparisonSettings settings() {
    ComparisonSettings chosen = builtSettings();
    chosen.parallel = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    return chosen;
}

TEST(StabilityTest, RepeatedHandInsAndMoreStudentsMoveNoPair) {
    std::vector<SourceFile> alone = fixtureClass();
    std::vector<SourceFile> more = alone;
    const SourceFile maps = *std::find_if(alone.begin(), alone.end(),
                                          [](const SourceFile& s) { return s.name == "maps.cpp"; });
    more.push_back({"maps.cpp.2", maps.signature, maps.text});
    more.push_back({"maps.cpp.3", maps.signature, "// handed in again\n" + maps.text});
    more.push_back({"maps-again.cpp", "", maps.text});
    more.push_back({"line-by-line.cpp", "Student line", readFile(EXAMINEES "/LineByLine.cpp")});
    more.push_back({"fast.cpp", "Student fast", readFile(FAST_EXAMINEE)});
    std::string given = readFile(KIT_TEMPLATE);

    std::map<std::string, PairFigures> before = byPair(Comparison(alone, given, settings()));
    std::map<std::string, PairFigures> after = byPair(Comparison(more, given, settings()));
    ASSERT_EQ(before.size(), 136u);
    int largestMove = 0;
    double largestStandingMove = 0;
    for (const auto& [name, pair] : before) {
        SCOPED_TRACE(name);
        ASSERT_EQ(after.count(name), 1u);
        const PairFigures& again = after.at(name);
        EXPECT_LE(std::abs(again.similarity - pair.similarity), fewPoints);
        for (std::size_t query = 0; query < queryCount; ++query) {
            EXPECT_LE(std::abs(again.queries[query] - pair.queries[query]), fewPoints)
                << "metodo" << query + 1;
        }
        // A tenth of a high standing: how far above the class it stands
        // is a ratio to the class's spread.
        EXPECT_LE(std::abs(again.standing - pair.standing),
                  std::max(littleStanding, pair.standing / 10));
        // The same pairs stand out, but for one that stood within that much
        // of the flag's bound.
        bool nearTheBound = std::abs(pair.standing - defaultStanding) <= littleStanding ||
                            std::abs(pair.similarity - defaultThreshold) <= fewPoints;
        if (!nearTheBound) {
            EXPECT_EQ(flagged(again, defaultThreshold), flagged(pair, defaultThreshold));
        }
        largestStandingMove =
            std::max(largestStandingMove, std::abs(again.standing - pair.standing));
        largestMove = std::max(largestMove, std::abs(again.similarity - pair.similarity));
    }
    // The student's own hand-ins are that student's: the copy between two
    // students stays whole.
    EXPECT_EQ(after.at("maps-light.cpp + maps.cpp").similarity, 100);
    EXPECT_EQ(after.at("maps-light.cpp + maps.cpp").queries[0], 100);
    std::cout << "the largest move of a pair's figure: " << largestMove
              << " points, of its standing " << largestStandingMove << std::endl;
}

}  // namespace
