/*
 * Describes the four queries of Solution through tables of small archives and expected answers.
 * The first two work on authors and prices, the last two on titles joined by links, and each test
 * hands its query to expectQuery as a member pointer. That helper also demands that a query can be
 * repeated and leaves the list alone. All four queries answer -1 for an empty archive.
 */
#include "Solution.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// An album for the price queries: only author, price and kind matter.
Album priced(const std::string& author, int price, Tipo kind = CD) {
    // Title and link are equal filler, so an author or price query that looked at them would find
    // no difference between albums.
    return Album("T", author, price, kind, "T");
}

// An album for the link queries: only title and link matter.
Album link(const std::string& title, const std::string& target) {
    return Album(title, "a", 1, CD, target);
}

struct Case {
    std::string description;
    std::vector<Album> albums;
    int expected;
};

// Loads the albums, runs the query twice and checks that both answers agree
// and that the list is exactly as it was.
void expectQuery(int (Solution::*query)(), const std::vector<Case>& cases) {
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        // A new archive for each row, so no albums carry over from the row before.
        Solution archive;
        for (const auto& album : current.albums) archive.aggiungi(album);
        // A copy and not a reference, which would follow the changes it is meant to reveal. A
        // query that needs sorted prices must therefore sort elsewhere, not in the archive's list.
        const std::list<Album> before = archive.getContent();
        EXPECT_EQ((archive.*query)(), current.expected);
        // Fails if the first call left something behind, such as a counter or a set of visited
        // titles that was not cleared.
        EXPECT_EQ((archive.*query)(), current.expected);
        EXPECT_EQ(archive.getContent(), before);
    }
}

TEST(SolutionTest, Metodo1SumsThePricesOfTheLeadingAuthor) {
    // The leader is the author with the most albums, not the highest total. In the tie x and y
    // have two each; x came first, so the answer is 10 + 7 = 17 although y's prices make 25. With
    // all authors distinct each has one album, and the first gives 8.
    expectQuery(&Solution::metodo1,
                {
                    {"empty archive", {}, -1},
                    {"one album", {priced("x", 12)}, 12},
                    {"a tie goes to the author met first",
                     {priced("x", 10), priced("y", 20), priced("y", 5), priced("x", 7)},
                     17},
                    {"the leader need not come first",
                     {priced("x", 3), priced("y", 4), priced("y", 6)},
                     10},
                    {"all authors distinct", {priced("x", 8), priced("y", 9), priced("z", 1)}, 8},
                    {"one author for all", {priced("x", 8), priced("x", -9), priced("x", 4)}, 3},
                    {"the empty author counts like any other",
                     {priced("x", 1), priced("", 2), priced("", 3)},
                     5},
                    {"authors differ by case", {priced("x", 1), priced("X", 2), priced("x", 3)}, 4},
                    {"a total past the range of int wraps round",
                     {priced("x", INT_MAX), priced("x", 2)},
                     INT_MIN + 1},
                });
}

TEST(SolutionTest, Metodo2ReturnsThePriceAtHalfTheCount) {
    // The answer is the element at index count / 2 of the prices in ascending order, counted from
    // 0. Prices 10, 20, 5, 7 sort to 5, 7, 10, 20, and index 2 holds 10; 3, 6, 4 sort to 3, 4, 6,
    // and index 1 holds 4.
    expectQuery(
        &Solution::metodo2,
        {
            {"empty archive", {}, -1},
            {"one album", {priced("x", 12)}, 12},
            {"even count takes the higher middle price",
             {priced("x", 10), priced("y", 20), priced("y", 5), priced("x", 7)},
             10},
            {"odd count takes the median", {priced("x", 3), priced("y", 6), priced("y", 4)}, 4},
            {"two albums", {priced("x", 8), priced("y", 2)}, 8},
            {"equal prices of different kinds",
             {priced("x", 5, DIGITALE), priced("y", 5, CD), priced("z", 5, VINILE)},
             5},
            {"negative prices sort below", {priced("x", -4), priced("y", -9), priced("z", 0)}, -4},
        });
}

TEST(SolutionTest, Metodo3FindsTheLargestReachableSet) {
    // An album is a link from its title to its target. For a start title the distinct titles
    // reached over one or more links are counted, and the best start wins. In the chain P reaches
    // Q, R and S, which makes 3; P itself counts only if a link leads back to it, as in the cycle.
    // A target needs no album of its own to count.
    expectQuery(
        &Solution::metodo3,
        {
            {"empty archive", {}, -1},
            {"a self-link", {link("P", "P")}, 1},
            {"a link to a missing title", {link("P", "Q")}, 1},
            {"a chain", {link("P", "Q"), link("Q", "R"), link("R", "S")}, 3},
            {"a cycle counts the start", {link("P", "Q"), link("Q", "P")}, 2},
            {"shared titles", {link("P", "Q"), link("P", "R"), link("R", "S")}, 3},
            {"the first album is not the best start",
             {link("S", "T"), link("P", "Q"), link("Q", "R"), link("R", "P")},
             3},
            {"a self-link among others", {link("P", "P"), link("P", "Q"), link("Q", "R")}, 3},
            {"an empty link is a title", {link("P", ""), link("Q", "P")}, 2},
            {"repeated links count once", {link("P", "Q"), link("P", "Q"), link("Q", "R")}, 2},
        });
}

TEST(SolutionTest, Metodo4CountsFromTheFirstAlbumsTitle) {
    // Counts as the test above does, but from the first album's title alone. With S first only T
    // is reached, so the answer is 1 where the best start gave 3. The walk goes by title, not by
    // album: in the last row the third album is also titled P, so Q, R and S are all reached.
    expectQuery(
        &Solution::metodo4,
        {
            {"empty archive", {}, -1},
            {"a self-link", {link("P", "P")}, 1},
            {"a link to a missing title", {link("P", "Q")}, 1},
            {"a chain leaves out the start", {link("P", "Q"), link("Q", "R"), link("R", "S")}, 3},
            {"a cycle counts the start", {link("P", "Q"), link("Q", "P")}, 2},
            {"shared titles", {link("P", "Q"), link("P", "R"), link("R", "S")}, 3},
            {"the first album is not the best start",
             {link("S", "T"), link("P", "Q"), link("Q", "R"), link("R", "P")},
             1},
            {"a self-link among others", {link("P", "P"), link("P", "Q"), link("Q", "R")}, 3},
            {"an empty link", {link("P", ""), link("Q", "P")}, 1},
            {"a later album of the same title links on",
             {link("P", "Q"), link("R", "S"), link("P", "R")},
             3},
        });
}

}  // namespace
