// The reference queries against their literal algorithms on random lists.
#include "LiteralQueries.h"
#include "RandomAlbumLists.h"
#include "Solution.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string description;
    std::uint32_t seed;
    std::size_t lists;
    ListShape shape;
};

const std::vector<Case> cases{
    {"ShortListsFewNames", 1, 3000, {12, 4, false}},
    {"PricesNearTheLimitsOfInt", 2, 1500, {60, 8, true}},
    {"LongListsManyTitles", 3, 100, {300, 40, false}},
};

void PrintTo(const Case& current, std::ostream* out) { *out << current.description; }

class SolutionDifferentialTest : public testing::TestWithParam<Case> {};

TEST_P(SolutionDifferentialTest, AgreesWithLiteralQueriesAndKeepsTheList) {
    const Case& current = GetParam();
    RandomAlbumLists random(current.seed);
    // One archive for every list: an answer kept from an earlier call would
    // show up as a disagreement.
    Solution solution;
    for (std::size_t list = 0; list < current.lists; ++list) {
        const std::list<Album> albums = random.next(current.shape);
        solution.getContent() = albums;
        const std::list<Album>& content = solution.getContent();
        ASSERT_EQ(solution.metodo1(), literal::metodo1(albums)) << "list " << list << ":\n"
                                                                << albumLines(albums);
        ASSERT_EQ(solution.metodo2(), literal::metodo2(albums)) << "list " << list << ":\n"
                                                                << albumLines(albums);
        ASSERT_EQ(solution.metodo3(), literal::metodo3(albums)) << "list " << list << ":\n"
                                                                << albumLines(albums);
        ASSERT_EQ(solution.metodo4(), literal::metodo4(albums)) << "list " << list << ":\n"
                                                                << albumLines(albums);
        ASSERT_TRUE(content == albums) << "list " << list << " changed; it was:\n"
                                       << albumLines(albums) << "and became:\n"
                                       << albumLines(content);
    }
}

INSTANTIATE_TEST_SUITE_P(RandomLists, SolutionDifferentialTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& entry) {
                             return entry.param.description;
                         });

// A start title leading onto a cycle, and a chain of as many titles leading
// onto it too: depth-first paths tens of thousands of titles long, and more
// titles than the reach counts can hold at once, so they count in slices.
TEST(SolutionLargeListTest, LongChainIntoCycle) {
    const int titles = 40000;
    const int cycleStart = titles / 2;
    auto name = [](int index) { return "t" + std::to_string(index); };
    Solution solution;
    solution.aggiungi(Album("start", "x", 1, CD, name(cycleStart)));
    for (int index = 0; index < titles; ++index) {
        int next = index + 1 < titles ? index + 1 : cycleStart;
        solution.aggiungi(Album(name(index), "x", 1, CD, name(next)));
    }
    // From t0 every title but t0 itself; from the start the cycle alone.
    EXPECT_EQ(solution.metodo3(), titles - 1);
    EXPECT_EQ(solution.metodo4(), titles - cycleStart);
}

}  // namespace
