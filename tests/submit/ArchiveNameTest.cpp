// The rules of the archive's base name, including the one that no command
// line can break: a C string never holds a NUL byte.
#include "ArchiveName.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

// Checks that each bad name is refused with its own message. The case with both a slash and a NUL
// byte expects the slash to be reported.
TEST(ArchiveName, EveryRuleIsNamed) {
    struct Case {
        std::string description;
        std::string baseName;
        std::string problemStart;
    };
    using namespace std::string_literals;
    // The s suffix keeps the bytes after an embedded NUL, where a plain literal would be cut at
    // it.
    const std::vector<Case> cases = {
        {"a NUL byte", "mine\0final"s, "the archive name must not hold a NUL byte"},
        {"a slash and a NUL byte", "a/\0"s, "the archive name must not hold a /"},
        {"the longest name and a byte", std::string(NAME_MAX - 23, 'x'),
         "the archive name must be at most 231 bytes long"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        std::optional<std::string> problem = archiveNameProblem(testCase.baseName);
        // Stops the test here, as the next line dereferences the optional.
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->substr(0, testCase.problemStart.size()), testCase.problemStart);
    }
    // One byte shorter than the refused name, so the two pin the limit from both sides.
    EXPECT_FALSE(archiveNameProblem(std::string(NAME_MAX - 24, 'x')));
}

// The name gains a dot, the digest's first 16 digits and .tar.gz, 1 + 16 + 7 = 24 bytes, hence
// NAME_MAX - 24.
TEST(ArchiveName, HandInNameFillsAFileNameExactlyAtTheLongestBaseName) {
    const std::string digest(64, 'a');
    EXPECT_EQ(handInName("mine", "0123456789abcdef" + std::string(48, '0')),
              "mine.0123456789abcdef.tar.gz");
    EXPECT_EQ(handInName(std::string(NAME_MAX - 24, 'x'), digest).size(),
              static_cast<std::size_t>(NAME_MAX));
}

}  // namespace
