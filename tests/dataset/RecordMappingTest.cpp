/*
 * Pins how createRecordType turns a row of test data into an Album: one test sends each record of
 * a table through the same Tester and compares the result with the album listed beside it.
 */
#include "Tester.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

struct Case {
    const char* description;
    Tester::TestRecord record;
    Album expected;
};

// Arithmetic with a NaN yields a NaN, so it suits a field that must have no influence on the
// album.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// The expected letters are the last ones of the first string, the second, and the second again.
// The price is the first number's remainder by 100 without its sign: -101 gives 1, 100 gives 0 and
// -32 gives 32.
const std::vector<Case> cases = {
    {"a negative number keeps its sign through the remainder",
     {-32, 31, 19, "tubante", "otoliamo", "oviniate", 'l', 'i', 'n', 38.586042, 43.639885,
      -8.786350},
     {"e", "o", 32, DIGITALE, "o"}},
    {"fields the mapping does not read",
     {-32, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), "zzzzzzzzzzzzzzze",
      "bo", "", '\0', 'A', '\n', notANumber, -1e300, 1e300},
     {"e", "o", 32, DIGITALE, "o"}},
    {"zero",
     {0, -10, -38, "spairono", "svestito", "estema", 'p', 'c', 'a', 0, 0, 0},
     {"o", "o", 0, CD, "o"}},
    {"the lowest number of the table",
     {-50, -3, 38, "caenze", "lucide", "alienavi", 'c', 'm', 'm', 0, 0, 0},
     {"e", "e", 50, DIGITALE, "e"}},
    {"a hundred wraps the price to zero",
     {100, 0, 0, "tubante", "otoliamo", "oviniate", 'a', 'a', 'a', 0, 0, 0},
     {"e", "o", 0, VINILE, "o"}},
    {"below minus a hundred",
     {-101, 0, 0, "tubante", "otoliamo", "oviniate", 'a', 'a', 'a', 0, 0, 0},
     {"e", "o", 1, DIGITALE, "o"}},
    {"a one-letter title",
     {25, 50, -15, "i", "adonati", "usufuito", 't', 'd', 's', 0, 0, 0},
     {"i", "i", 25, VINILE, "i"}},
    {"the link comes from the second string, not the third",
     {-29, 10, 34, "tatasser", "amereste", "schezavo", 'i', 'd', 'u', 0, 0, 0},
     {"r", "e", 29, DIGITALE, "e"}},
};

TEST(RecordMappingTest, MakesTheAlbumOfARow) {
    ArchivioMusicale student;
    Solution reference;
    Tester tester(student, reference);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.description);
        EXPECT_EQ(tester.createRecordType(each.record), each.expected);
    }
}

}  // namespace
