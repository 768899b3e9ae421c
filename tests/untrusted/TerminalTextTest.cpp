/*
 * Checks that oneTerminalLine turns any bytes into a single line of valid UTF-8 without control
 * characters. A table fixes the exact form of each kind of escape, and a property test feeds in
 * random bytes and decodes the result with the C library. Both are needed, since the second would
 * also accept a wrong but printable escape.
 */
#include "TerminalText.h"

#include <cctype>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string description;
    std::string text;
    std::string shown;
};

class TerminalTextTest : public testing::TestWithParam<Case> {};

TEST_P(TerminalTextTest, ShowsControlsAndBrokenBytesVisiblyOnOneLine) {
    EXPECT_EQ(oneTerminalLine(GetParam().text), GetParam().shown);
}

// Some literals are split because a hex escape takes in every hex digit that follows: \xa9
// directly before an e would read as \xa9e. The text with a NUL gives its length, 6, or the string
// would end at the NUL.
const std::vector<Case> cases = {
    {"plain text stays", "rossi.3f2a9c0d1e4b5a69.tar.gz", "rossi.3f2a9c0d1e4b5a69.tar.gz"},
    {"other scripts stay",
     "Ren\xc3\xa9"
     "e \xe2\x82\xac \xe5\xb1\xb1 \xf0\x9f\x8e\xb5",
     "Ren\xc3\xa9"
     "e \xe2\x82\xac \xe5\xb1\xb1 \xf0\x9f\x8e\xb5"},
    {"a retitle, a clear and a colour", "\x1b]0;owned\x07\x1b[2J\x1b[31mred",
     "\\x1b]0;owned\\x07\\x1b[2J\\x1b[31mred"},
    {"a forged progress line", "a.tar.gz\n[9/1] forged.tar.gz: built, 4 passed\r",
     "a.tar.gz\\n[9/1] forged.tar.gz: built, 4 passed\\r"},
    {"a tab, NUL and DEL", std::string("a\tb\0c\x7f", 6), "a\\tb\\x00c\\x7f"},
    {"a backslash is doubled, so an escape reads one way", "a\\nb", "a\\\\nb"},
    {"C1 controls written as UTF-8",
     "\xc2\x9b"
     "31m\xc2\x85",
     "\\u009b31m\\u0085"},
    {"a lone C1 byte is no UTF-8",
     "\x9b"
     "2J",
     "\\x9b2J"},
    {"line and paragraph separators",
     "a\xe2\x80\xa8"
     "b\xe2\x80\xa9",
     "a\\u2028b\\u2029"},
    {"a right-to-left override",
     "evil\xe2\x80\xae"
     "zg.rat",
     "evil\\u202ezg.rat"},
    {"bidirectional isolates and marks", "\xe2\x81\xa6x\xe2\x81\xa9\xe2\x80\x8f",
     "\\u2066x\\u2069\\u200f"},
    {"a sequence cut at the end", "ab\xe2\x82", "ab\\xe2\\x82"},
    {"an overlong slash",
     "\xc0\xaf"
     "etc",
     "\\xc0\\xafetc"},
    {"an overlong of three bytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
    {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"past the last code point", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"a lead byte followed by ASCII", "\xc3(", "\\xc3("},
    {"empty", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Texts, TerminalTextTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& param) {
                             // GoogleTest wants unique names without spaces or punctuation, so
                             // descriptions must differ in their letters or digits: "a tab, NUL
                             // and DEL" becomes "atabNULandDEL".
                             std::string name;
                             for (char c : param.param.description) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

// The C library's UTF-8 decoder is the oracle: whatever the bytes, what is
// shown decodes whole, and holds no control character and no line break.
TEST(TerminalTextProperty, RandomBytesShowAsControlFreeUtf8) {
    // mbrtowc decodes by the locale of the process, which has to be UTF-8 here and is set back to
    // "C" after the last round.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(20250612);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        std::string text(static_cast<std::size_t>(anyByte(random) % 40), '\0');
        for (char& c : text) c = static_cast<char>(anyByte(random));
        std::string shown = oneTerminalLine(text);
        std::mbstate_t state{};
        std::size_t at = 0;
        while (at < shown.size()) {
            wchar_t character = 0;
            std::size_t length =
                std::mbrtowc(&character, shown.data() + at, shown.size() - at, &state);
            // The decoder returns -1 for an invalid sequence, -2 for one cut short and 0 for a
            // NUL; none of them is a length by which to advance.
            ASSERT_TRUE(length != static_cast<std::size_t>(-1) &&
                        length != static_cast<std::size_t>(-2) && length != 0)
                << testing::PrintToString(text);
            ASSERT_FALSE(std::iswcntrl(static_cast<wint_t>(character)))
                << testing::PrintToString(text);
            at += length;
        }
    }
    std::setlocale(LC_CTYPE, "C");
}

}  // namespace
