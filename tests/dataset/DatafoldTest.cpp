/*
 * Pins down the 190 records and albums that a Tester holds once it is constructed. Each test gets
 * a new DatafoldTest, whose record and album take row numbers from 1. Two tables give the expected
 * values, one for every different row's album and one for some records in full. Since rows 91 to
 * 180 repeat rows 1 to 90, the checks on ranges and words walk only the 100 rows of differentRows,
 * while the counts of titles, kinds and prices go over all 190.
 */
#include "Tester.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Row numbers count from 1, in the order in which init appends the rows.
struct AlbumRow {
    int row;
    // The record's first int, with its sign; the price is its absolute value, so two rows of
    // opposite sign can have equal albums.
    int int0;
    // In the rows given in full below this is the last letter of the first word, and the author
    // that of the second: row 1 has "tubante" and "otoliamo", hence e and o.
    char title;
    char author;  // the link too
    int price;
    // The price modulo 3 throughout the table: 32 gives 2, 49 gives 1 and 48 gives 0. It is cast
    // to Tipo for the comparison.
    int kind;
};

// The album of every different row: rows 1 to 90, whose albums 91 to 180
// repeat, and rows 181 to 190.
// clang-format off
const AlbumRow albumRows[] = {
    {1, -32, 'e', 'o', 32, 2},   {2, 49, 'o', 'o', 49, 1},    {3, 44, 'o', 'o', 44, 2},
    {4, 20, 'i', 'i', 20, 2},    {5, 48, 'i', 'i', 48, 0},    {6, -41, 'a', 'o', 41, 2},
    {7, -21, 'i', 'e', 21, 0},   {8, 31, 'e', 'o', 31, 1},    {9, 40, 'i', 'o', 40, 1},
    {10, 4, 'e', 'a', 4, 1},     {11, -11, 'a', 'i', 11, 2},  {12, -29, 'r', 'e', 29, 2},
    {13, -6, 'i', 'o', 6, 0},    {14, 31, 'a', 'a', 31, 1},   {15, 26, 'o', 'i', 26, 2},
    {16, 23, 'o', 'i', 23, 2},   {17, -18, 'o', 'o', 18, 0},  {18, 40, 'a', 'i', 40, 1},
    {19, 24, 'e', 'i', 24, 0},   {20, -31, 'o', 'o', 31, 1},  {21, -21, 'a', 'a', 21, 0},
    {22, 13, 'o', 'a', 13, 1},   {23, -44, 'o', 'o', 44, 2},  {24, 34, 'a', 'i', 34, 1},
    {25, -50, 'e', 'e', 50, 2},  {26, 18, 'o', 'i', 18, 0},   {27, 28, 'o', 'e', 28, 1},
    {28, -17, 'o', 'i', 17, 2},  {29, -26, 'e', 'o', 26, 2},  {30, 3, 'o', 'a', 3, 0},
    {31, 42, 'o', 'i', 42, 0},   {32, -36, 'e', 'o', 36, 0},  {33, 32, 'i', 'i', 32, 2},
    {34, -26, 'a', 'p', 26, 2},  {35, -38, 'o', 'o', 38, 2},  {36, -12, 'e', 'a', 12, 0},
    {37, 24, 'o', 'i', 24, 0},   {38, -46, 'a', 'i', 46, 1},  {39, -37, 'a', 'e', 37, 1},
    {40, 44, 'e', 'a', 44, 2},   {41, -2, 'r', 'o', 2, 2},    {42, -41, 'o', 'i', 41, 2},
    {43, -49, 'i', 'o', 49, 1},  {44, 33, 'o', 'i', 33, 0},   {45, 19, 'e', 'i', 19, 1},
    {46, -20, 'e', 'e', 20, 2},  {47, 23, 'i', 'e', 23, 2},   {48, -1, 'o', 'o', 1, 1},
    {49, -13, 'i', 'a', 13, 1},  {50, 20, 'i', 'i', 20, 2},   {51, 31, 'o', 'i', 31, 1},
    {52, 7, 'e', 'i', 7, 1},     {53, 26, 'o', 'o', 26, 2},   {54, 32, 'o', 'a', 32, 2},
    {55, 25, 'i', 'i', 25, 1},   {56, 43, 'o', 'i', 43, 1},   {57, 30, 'a', 'a', 30, 0},
    {58, -16, 'i', 'e', 16, 1},  {59, -8, 'a', 'o', 8, 2},    {60, -33, 'o', 'i', 33, 0},
    {61, 12, 'e', 'a', 12, 0},   {62, 43, 'i', 'i', 43, 1},   {63, -6, 'o', 'e', 6, 0},
    {64, 17, 'i', 'o', 17, 2},   {65, 37, 'i', 'o', 37, 1},   {66, -8, 'a', 'r', 8, 2},
    {67, 31, 'o', 'i', 31, 1},   {68, 0, 'o', 'o', 0, 0},     {69, 40, 'o', 'e', 40, 1},
    {70, -28, 'i', 'o', 28, 1},  {71, -21, 'i', 'o', 21, 0},  {72, 46, 'a', 'a', 46, 1},
    {73, 45, 'o', 'a', 45, 0},   {74, -18, 'o', 'e', 18, 0},  {75, -9, 'i', 'a', 9, 0},
    {76, 37, 'i', 'a', 37, 1},   {77, -43, 'a', 'e', 43, 1},  {78, 13, 'a', 'o', 13, 1},
    {79, 35, 'i', 'i', 35, 2},   {80, -24, 'o', 'i', 24, 0},  {81, 13, 'i', 'i', 13, 1},
    {82, -17, 'i', 'a', 17, 2},  {83, -24, 'e', 'a', 24, 0},  {84, -14, 'a', 'o', 14, 2},
    {85, 0, 'i', 'e', 0, 0},     {86, 45, 'o', 'o', 45, 0},   {87, -13, 't', 'e', 13, 1},
    {88, 25, 'o', 'e', 25, 1},   {89, -41, 'o', 'a', 41, 2},  {90, 35, 'o', 'e', 35, 2},
    {181, -31, 'o', 'e', 31, 1}, {182, -35, 'o', 'a', 35, 2}, {183, 36, 'e', 'e', 36, 0},
    {184, -10, 'e', 'o', 10, 1}, {185, 17, 'e', 'e', 17, 2},  {186, -14, 'e', 'i', 14, 2},
    {187, 19, 'o', 'o', 19, 1},  {188, 47, 'a', 'a', 47, 2},  {189, 32, 'e', 'o', 32, 2},
    {190, -27, 'o', 'i', 27, 0},
};

// Among these are the extremes: row 25 with the lowest first int, -50, row 34 with the author p,
// row 55 with a word of one letter, row 68 with a first int of 0, row 87 with the only title t of
// the table, and rows 181 and 190 at the two ends of the part after the repeat.
const std::pair<int, Tester::TestRecord> fullRows[] = {
    {1, {-32, 31, 19, "tubante", "otoliamo", "oviniate", 'l', 'i', 'n', 38.586042, 43.639885, -8.786350}},
    {2, {49, 1, 6, "iscaldo", "sapanno", "panzate", 's', 'a', 'a', -18.732377, -33.203118, 29.351523}},
    {3, {44, 0, 9, "gaduavo", "ipensavo", "pesavi", 'i', 'd', 'c', 17.758412, -20.935812, 20.182850}},
    {12, {-29, 10, 34, "tatasser", "amereste", "schezavo", 'i', 'd', 'u', 40.094510, 4.433920, -0.426200}},
    {25, {-50, -3, 38, "caenze", "lucide", "alienavi", 'c', 'm', 'm', 30.264222, 4.594708, -24.884077}},
    {34, {-26, -37, 27, "ossa", "scop", "emendato", 's', 'd', 'p', 47.533929, 42.051271, -14.772543}},
    {55, {25, 50, -15, "i", "adonati", "usufuito", 't', 'd', 's', -41.424348, 47.132232, 20.920251}},
    {68, {0, -10, -38, "spairono", "svestito", "estema", 'p', 'c', 'a', -43.798555, -5.122906, 15.034656}},
    {87, {-13, 11, 8, "oleosit", "bicconate", "equivalo", 'd', 'd', 'a', 10.490224, -28.295024, 28.132857}},
    {181, {-31, 12, 1, "commentino", "addomentare", "vegine", 'n', 'g', 'p', 23.193583, 32.142340, 43.099011}},
    {190, {-27, 10, -48, "tavasando", "fetilizzi", "bibbia", 'd', 'f', 's', -32.206518, -45.138124, -23.732598}},
};
// clang-format on

auto fields(const Tester::TestRecord& record) {
    // A tuple of references, so that whole records compare with one ==; it must not outlive the
    // record.
    return std::tie(record.ints[0], record.ints[1], record.ints[2], record.strings[0],
                    record.strings[1], record.strings[2], record.chars[0], record.chars[1],
                    record.chars[2], record.doubles[0], record.doubles[1], record.doubles[2]);
}

// The rows that rows 91 to 180 do not repeat.
std::vector<int> differentRows() {
    std::vector<int> rows;
    for (int row = 1; row <= 90; ++row) rows.push_back(row);
    for (int row = 181; row <= 190; ++row) rows.push_back(row);
    return rows;
}

bool isWordLetter(char letter) {
    // The letters j, k, w, x and y, which the Italian alphabet lacks, do not count.
    return letter >= 'a' && letter <= 'z' && std::string("jkwxy").find(letter) == std::string::npos;
}

bool hasSixDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    // True only for the double nearest to a number of six decimals: 38.586042 comes back as it
    // was, while a third is printed as 0.333333 and reads back as another value.
    return std::strtod(text, nullptr) == value;
}

class DatafoldTest : public ::testing::Test {
  protected:
    // Row 1 is index 0; at throws for a row outside the data instead of reading past it.
    const Tester::TestRecord& record(int row) const { return tester.records.at(row - 1); }
    const Album& album(int row) const { return tester.dataset.at(row - 1); }

    ArchivioMusicale student;
    Solution reference;
    // Members are initialized in the order they are declared, so the two objects that the Tester
    // is given must stay above it.
    Tester tester{student, reference};
};

TEST_F(DatafoldTest, SecondNinetyRowsRepeatTheFirst) {
    ASSERT_EQ(tester.records.size(), 190u);
    ASSERT_EQ(tester.dataset.size(), 190u);
    for (int row = 1; row <= 90; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(fields(record(row + 90)), fields(record(row)));
    }
}

TEST_F(DatafoldTest, AlbumsFollowTheTable) {
    ASSERT_EQ(tester.dataset.size(), 190u);
    for (const auto& expected : albumRows) {
        SCOPED_TRACE("row " + std::to_string(expected.row));
        std::string title(1, expected.title);
        std::string author(1, expected.author);
        // The author goes in twice, the second time as the link.
        Album wanted(title, author, expected.price, static_cast<Tipo>(expected.kind), author);
        EXPECT_EQ(record(expected.row).ints[0], expected.int0);
        EXPECT_EQ(album(expected.row), wanted);
        // Only the first 90 rows have a repeat; 181 + 90 would lie outside the data.
        if (expected.row <= 90) {
            EXPECT_EQ(album(expected.row + 90), wanted);
        }
    }
}

TEST_F(DatafoldTest, FullRowsHoldTheirValues) {
    for (const auto& [row, expected] : fullRows) {
        SCOPED_TRACE("row " + std::to_string(row));
        // The doubles are compared exactly, which works because the literals have the same six
        // decimals that the data is held to.
        EXPECT_EQ(fields(record(row)), fields(expected));
    }
}

TEST_F(DatafoldTest, NumbersStayInTheirRanges) {
    std::set<double> doubles;
    for (int row : differentRows()) {
        SCOPED_TRACE("row " + std::to_string(row));
        const auto& values = record(row);
        EXPECT_TRUE(values.ints[1] >= -50 && values.ints[1] <= 50) << values.ints[1];
        EXPECT_TRUE(values.ints[2] >= -49 && values.ints[2] <= 48) << values.ints[2];
        for (char letter : values.chars) EXPECT_TRUE(letter >= 'a' && letter <= 'z') << letter;
        for (double value : values.doubles) {
            EXPECT_TRUE(value > -50 && value < 50) << value;
            EXPECT_TRUE(hasSixDecimals(value)) << value;
            doubles.insert(value);
        }
    }
    // 100 rows of three doubles, with no value twice.
    EXPECT_EQ(doubles.size(), 300u);
}

TEST_F(DatafoldTest, WordsAreLowerCaseWithinTheirLengths) {
    // Shortest and longest length for each of the three strings, both included.
    const std::pair<std::size_t, std::size_t> lengths[] = {{1, 11}, {4, 12}, {4, 11}};
    for (int row : differentRows()) {
        for (int field = 0; field < 3; ++field) {
            const std::string& word = record(row).strings[field];
            SCOPED_TRACE("row " + std::to_string(row) + ", word " + word);
            EXPECT_TRUE(word.size() >= lengths[field].first &&
                        word.size() <= lengths[field].second);
            EXPECT_TRUE(std::all_of(word.begin(), word.end(), isWordLetter));
        }
    }
}

TEST_F(DatafoldTest, OnlyThreeWordsRepeat) {
    using Places = std::vector<std::pair<int, int>>;  // (row, string index)
    std::map<std::string, Places> placesOfWord;
    for (int row : differentRows()) {
        for (int field = 0; field < 3; ++field) {
            // Rows and fields come in ascending order, so the places of a word do too, and the
            // expected lists below have to keep that order.
            placesOfWord[record(row).strings[field]].emplace_back(row, field);
        }
    }
    std::map<std::string, Places> repeated;
    for (const auto& [word, places] : placesOfWord) {
        if (places.size() > 1) repeated[word] = places;
    }
    // 300 words less the three that occur twice.
    EXPECT_EQ(placesOfWord.size(), 297u);
    std::map<std::string, Places> expected = {{"gioni", {{38, 1}, {58, 0}}},
                                              {"spazzassi", {{50, 0}, {184, 2}}},
                                              {"vegine", {{52, 0}, {181, 2}}}};
    EXPECT_EQ(repeated, expected);
}

TEST_F(DatafoldTest, AlbumsAreNinetyThreeDifferentOnes) {
    const std::pair<int, int> equalPairs[] = {{1, 189}, {3, 23},  {4, 50}, {36, 61},
                                              {37, 80}, {44, 60}, {51, 67}};
    for (const auto& [first, second] : equalPairs) {
        EXPECT_EQ(album(first), album(second)) << "rows " << first << " and " << second;
    }
    std::vector<Album> different;
    for (const auto& each : tester.dataset) {
        // A linear search, since it needs nothing of Album but ==.
        if (std::find(different.begin(), different.end(), each) == different.end()) {
            different.push_back(each);
        }
    }
    // The 90 repeats leave 100 of the 190 albums, and the seven pairs above take away one each:
    // 93.
    EXPECT_EQ(different.size(), 93u);
}

TEST_F(DatafoldTest, TitlesAuthorsKindsAndLinksAreCountedRight) {
    std::map<std::string, int> titles;
    std::map<std::string, int> authors;
    std::map<int, int> kinds;
    int selfLinks = 0;
    for (const auto& each : tester.dataset) {
        ++titles[each.getTitolo()];
        ++authors[each.getAutore()];
        ++kinds[each.getTipo()];
        // The link is the author, so this counts the albums whose title and author are the same
        // letter, such as row 2 and its repeat, row 92.
        if (each.getCollegamentoA() == each.getTitolo()) ++selfLinks;
    }
    // The counts add up to 190 and include the repeats: the title t of row 87 counts once more for
    // row 177.
    EXPECT_EQ(titles, (std::map<std::string, int>{
                          {"o", 72}, {"i", 46}, {"a", 33}, {"e", 33}, {"r", 4}, {"t", 2}}));
    EXPECT_EQ(authors, (std::map<std::string, int>{
                           {"i", 58}, {"o", 55}, {"a", 38}, {"e", 35}, {"p", 2}, {"r", 2}}));
    EXPECT_EQ(kinds, (std::map<int, int>{{0, 54}, {1, 69}, {2, 67}}));
    EXPECT_EQ(selfLinks, 52);
}

TEST_F(DatafoldTest, PricesRunFromZeroToFiftyWithMiddleTwentySix) {
    std::vector<int> prices;
    for (const auto& each : tester.dataset) prices.push_back(each.getPrezzo());
    std::sort(prices.begin(), prices.end());
    EXPECT_EQ(prices.front(), 0);
    EXPECT_EQ(prices.back(), 50);
    // Of the 51 values from 0 to 50, the prices 5, 15, 22 and 39 do not occur.
    EXPECT_EQ(std::set<int>(prices.begin(), prices.end()).size(), 47u);
    // With 190 prices the middle lies between indexes 94 and 95.
    EXPECT_EQ(prices[94], 26);
    EXPECT_EQ(prices[95], 26);
}

}  // namespace
