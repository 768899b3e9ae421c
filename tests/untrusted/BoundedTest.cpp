/*
 * Checks how text and query replies are shortened before they are kept. A table of small cases
 * pins the exact result for the byte bound, the line bound and the note that counts the bytes cut.
 * Two larger tests then use the default bounds, one on a huge message and one on a reply whose
 * message, album list and album titles are all too long.
 */
#include "Bounded.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string lines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) text += "line " + std::to_string(line) + "\n";
    return text;
}

TEST(BoundedTest, KeepsAPrefixAndSaysHowMuchWasCut) {
    struct Case {
        std::string description;
        std::string text;
        std::size_t bytes;
        std::size_t lines;
        std::string kept;
    };
    // Three bytes in UTF-8, so a bound of 4 on "ab" plus this falls inside the character; the cut
    // moves back to 2 and 5 of the 7 bytes go.
    const std::string euro = "\xe2\x82\xac";
    const std::vector<Case> cases = {
        {"short text stays whole", "a short message", 4096, 200, "a short message"},
        {"exactly at the bound", "abcd", 4, 1, "abcd"},
        {"a long line is cut within it", std::string(10, '<'), 4, 200, "<<<< [cut: 6 more bytes]"},
        {"too many lines are cut after a line", lines(5), 4096, 2,
         "line 1\nline 2\n[cut: 21 more bytes]"},
        {"the byte bound comes first", lines(5), 10, 200, "line 1\nlin [cut: 25 more bytes]"},
        {"a character is never cut in two", "ab" + euro + "cd", 4, 200, "ab [cut: 5 more bytes]"},
        {"nothing kept", "abc", 0, 200, "[cut: 3 more bytes]"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_EQ(bounded(current.text, current.bytes, current.lines), current.kept);
    }
}

TEST(BoundedTest, AMessageOfSixteenMebibytesKeepsFourKibibytes) {
    std::string loud(std::size_t{16} << 20, '<');
    std::string kept = bounded(loud);
    EXPECT_EQ(kept, std::string(keptBytes, '<') +
                        " [cut: " + std::to_string(loud.size() - keptBytes) + " more bytes]");
}

TEST(BoundedTest, AReplyKeepsABoundedListOfBoundedAlbums) {
    QueryReply reply;
    reply.threw = true;
    reply.message = std::string(5000, 'm');
    // Fifty albums over the limit, each with a long title, show that the list and its entries are
    // bounded separately.
    reply.albums.assign(keptAlbums + 50, Album(std::string(5000, 't'), "a", 1, CD, "l"));
    QueryReply kept = boundedReply(reply);
    EXPECT_TRUE(kept.threw);
    EXPECT_EQ(kept.message, bounded(reply.message));
    ASSERT_EQ(kept.albums.size(), keptAlbums);
    EXPECT_EQ(kept.albums.front(), Album(bounded(std::string(5000, 't')), "a", 1, CD, "l"));
}

}  // namespace
