/*
 * Pins down what an Album is to the rest of the program: five fields that take part in equality,
 * accessors that give them back, and a one-line text form. The last test goes on to Solution and
 * checks that its list keeps what is added. The tests share one constant album, and the
 * table-driven ones name the failing row through SCOPED_TRACE.
 */
#include "Album.h"
#include "Solution.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Title, author and link all differ, so an accessor that returned the wrong one of them would be
// noticed.
const Album base("P", "x", 10, VINILE, "Q");

TEST(AlbumTest, EqualExactlyWhenAllFiveFieldsAre) {
    struct Case {
        std::string description;
        Album other;
        bool equal;
    };
    // Each unequal row changes a single field, so an operator that forgets that field fails on
    // that row alone.
    const std::vector<Case> cases = {
        {"built from the same five values", Album("P", "x", 10, VINILE, "Q"), true},
        {"another title", Album("p", "x", 10, VINILE, "Q"), false},
        {"another author", Album("P", "x ", 10, VINILE, "Q"), false},
        {"another price", Album("P", "x", -10, VINILE, "Q"), false},
        {"another kind", Album("P", "x", 10, DIGITALE, "Q"), false},
        {"another link only", Album("P", "x", 10, VINILE, "R"), false},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_EQ(base == current.other, current.equal);
        // Both orders are compared, as equality must be symmetric.
        EXPECT_EQ(current.other == base, current.equal);
    }
}

TEST(AlbumTest, AccessorsReturnWhatTheConstructorTook) {
    EXPECT_EQ(base.getTitolo(), "P");
    EXPECT_EQ(base.getAutore(), "x");
    EXPECT_EQ(base.getPrezzo(), 10);
    EXPECT_EQ(base.getTipo(), VINILE);
    EXPECT_EQ(base.getCollegamentoA(), "Q");
}

TEST(AlbumTest, TextFormIsBracketedFieldsWithoutALineBreak) {
    struct Case {
        std::string description;
        Album album;
        std::string text;
    };
    // The kind is printed as its number: CD 0, VINILE 1, DIGITALE 2. Commas and brackets inside a
    // field are not escaped.
    const std::vector<Case> cases = {
        {"ordinary album", Album("e", "o", 32, DIGITALE, "o"), "[e, o, 32, 2, o]"},
        {"empty strings and zeros", Album("", "", 0, CD, ""), "[, , 0, 0, ]"},
        {"negative price", Album("long title", "a, b", -7, VINILE, "]"),
         "[long title, a, b, -7, 1, ]]"},
        {"a kind outside the named ones is its number", Album("t", "a", 1, Tipo(5), "u"),
         "[t, a, 1, 5, u]"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        std::ostringstream out;
        // The bar marks where the output ends, so a line break or blank after the bracket would
        // show.
        out << current.album << "|";
        EXPECT_EQ(out.str(), current.text + "|");
    }
}

TEST(AlbumTest, ArchiveKeepsEveryAddedAlbumInOrderInTheSameList) {
    Solution archive;
    std::list<Album>& before = archive.getContent();
    // Equal albums are all kept, and each call must return true.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(archive.aggiungi(base));
    EXPECT_TRUE(archive.aggiungi(Album("Q", "y", 1, CD, "P")));
    EXPECT_EQ(&archive.getContent(), &before);
    // Stops the test on a wrong size, since the accesses below need at least three elements.
    ASSERT_EQ(before.size(), 4u);
    EXPECT_EQ(before.front(), base);
    EXPECT_EQ(*std::next(before.begin(), 2), base);
    EXPECT_EQ(before.back().getTitolo(), "Q");
}

}  // namespace
