/*
 * Checks, case by case, that cppStringLiteral turns a string's bytes into C++ source text, outer
 * quotes included, comparing the result with an exact expected spelling.
 */
#include "CppLiteral.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string description;
    std::string text;
    std::string literal;
};

// Octal escapes are expected with three digits, the most C++ reads in one: byte 1 before "7"
// becomes \0017, where a shorter \17 would be read as one different byte.
TEST(CppStringLiteral, QuotesEveryByteSoThatTheLiteralYieldsIt) {
    const std::vector<Case> cases = {
        {"a plain letter", "o", R"("o")"},
        {"the empty string", "", R"("")"},
        {"blanks, commas and brackets stay", "a, [b]", R"("a, [b]")"},
        {"a double quote", "say \"hi\"", R"("say \"hi\"")"},
        {"a backslash", "a\\b", R"("a\\b")"},
        {"a line break", "a\nb", R"("a\012b")"},
        {"a control byte before a digit", std::string("\x01") + "7", R"("\0017")"},
        {"a zero byte", std::string(1, '\0'), R"("\000")"},
        {"a byte above ASCII", "\xc3\xa8", R"("\303\250")"},
        {"delete", "\x7f", R"("\177")"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        EXPECT_EQ(cppStringLiteral(testCase.text), testCase.literal);
    }
}

}  // namespace
