// The marks that tests passed are worth.
#include "Points.h"

#include <gtest/gtest.h>

namespace {

// The index is the number of tests passed, so four tests need five entries, the first for none.
TEST(Points, DefaultIsOnePointATest) {
    EXPECT_EQ(pointPerTest(4), (Points{"0", "1", "2", "3", "4"}));
}

TEST(Points, AMarkForEveryCountOfTestsPassed) {
    // Marks stay text, so "7.5" is kept as written; only the spaces around it go.
    EXPECT_EQ(parsePoints("0,0,18,24,30", 4), (Points{"0", "0", "18", "24", "30"}));
    EXPECT_EQ(parsePoints(" 0, 7.5 ,15,22.5,30", 4), (Points{"0", "7.5", "15", "22.5", "30"}));
}

TEST(Points, AnythingElseIsRefused) {
    // The first lists fail by count: four or six marks where five are needed.
    for (const char* text : {"", "0,1,2,3", "0,1,2,3,4,5", "0,1,,3,4", "0,1,2,3,-4", "0,1,2,3,x",
                             "0;1;2;3;4", "0,1,2,3,4.", "0,1,2,3,1e3", "0,1,2,3,4,"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parsePoints(text, 4), std::nullopt);
    }
}

}  // namespace
