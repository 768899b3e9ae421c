/*
 * Checks how step numbers map to a moment in the archive's life and to the list it then holds.
 * Albums with one-letter titles let a whole list be written and compared as a short string.
 */
#include "Steps.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<Album> albumsTitled(const std::string& titles) {
    std::vector<Album> albums;
    for (char title : titles) albums.emplace_back(std::string(1, title), "x", 1, CD, "y");
    return albums;
}

std::string titlesOf(const std::vector<Album>& albums) {
    std::string titles;
    for (const auto& album : albums) titles += album.getTitolo();
    return titles;
}

struct Case {
    std::size_t step;
    std::string where;
    std::string titles;
};

// For n albums there are 2n + 1 steps, so 3 albums give 7, numbered 0 to 6. Step 3 holds the full
// list; step 4 is 4 - 3 = 1 removal, which leaves "bc".
TEST(Steps, NumberTheEmptyArchiveThenEachAdditionThenEachRemoval) {
    const std::vector<Album> dataset = albumsTitled("abc");
    EXPECT_EQ(stepCount(dataset.size()), 7u);
    const std::vector<Case> cases = {
        {0, "on the empty archive, before any album is added", ""},
        {1, "after adding album 1 of 3", "a"},
        {3, "after adding album 3 of 3", "abc"},
        {4, "after removing 1 album from the front (2 left)", "bc"},
        {5, "after removing 2 albums from the front (1 left)", "c"},
        {6, "after removing 3 albums from the front (0 left)", ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.where);
        EXPECT_EQ(describeStep(testCase.step, dataset.size()), testCase.where);
        EXPECT_EQ(titlesOf(referenceListAt(testCase.step, dataset)), testCase.titles);
    }
}

}  // namespace
