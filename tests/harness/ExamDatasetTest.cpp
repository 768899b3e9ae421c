// The harness procedure over the exam's own 190 albums, with scripted queries.
#include "CapturedStreams.h"
#include "ScriptedArchives.h"
#include "Tester.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ExamDatasetTest, APassingTestMakes381ComparesOverGrowingThenShrinkingLists) {
    resetScripts();
    std::vector<std::size_t> sizes;
    // Answers as the reference does, so no disagreement cuts the run short and every step's size
    // is recorded.
    scripts().studentQueries[0] = [&](std::list<Album>& albums) {
        sizes.push_back(albums.size());
        return countLessOne(albums);
    };
    ArchivioMusicale student;
    Solution solution;
    Tester tester(student, solution);
    CapturedStreams streams;

    EXPECT_EQ(tester.executeTest(1, 0), 1);
    std::vector<std::size_t> expected;
    for (std::size_t size = 0; size <= 190; ++size) expected.push_back(size);
    // The test comes before the decrement, so this adds 189 down to 0 without wrapping below zero.
    // With the 191 sizes from 0 to 190 that makes 381; the full list appears once.
    for (std::size_t size = 190; size-- > 0;) expected.push_back(size);
    EXPECT_EQ(sizes, expected);
    EXPECT_EQ(scripts().calls.size(), 2u * 381u);
}

TEST(ExamDatasetTest, InsertionTestLeavesEveryAlbumThreeTimesInBoth) {
    resetScripts();
    ArchivioMusicale student;
    Solution solution;
    Tester tester(student, solution);

    EXPECT_TRUE(tester.TEST_addElem());
    // An ASSERT, because the loop below moves one iterator three steps for each album of the data
    // set and would run past the end of a shorter list.
    ASSERT_EQ(student.getContent().size(), 570u);
    EXPECT_EQ(student.getContent(), solution.getContent());
    auto album = student.getContent().begin();
    for (const auto& expected : tester.dataset) {
        for (int repeat = 0; repeat < 3; ++repeat, ++album) EXPECT_EQ(*album, expected);
    }
}

}  // namespace
