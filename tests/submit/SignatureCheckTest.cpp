// Signatures that name nobody: the README's example, and those that do not
// fit the examiner's pattern.
#include "SignatureCheck.h"

#include <gtest/gtest.h>

namespace {

// Case, extra spaces and punctuation must not hide the example signature.
TEST(SignatureCheck, TheReadmesExampleIsRefusedWhateverItsSpelling) {
    for (const char* line :
         {"Mario Rossi 123456", "  MARIO rossi, 123456.", "mario-rossi-123456"}) {
        SCOPED_TRACE(line);
        std::optional<RefusedSignature> refused = refusedSignature(line, "");
        ASSERT_TRUE(refused);
        // The message quotes the line as it was given, not a normalised form.
        EXPECT_EQ(refused->what,
                  "the README's example signature (" + std::string(line) + ") instead of yours");
    }
    // Near misses must pass: the number missing, one digit changed, one letter changed, and an
    // empty line.
    for (const char* line : {"Mario Rossi", "Mario Rossi 123457", "Maria Rossi 123456", ""}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(refusedSignature(line, ""));
    }
}

// Without anchors a match anywhere in the line is enough, so six digits at the end satisfy the
// first pattern. With ^ and $ the whole line has to fit, and a trailing word gets it refused.
TEST(SignatureCheck, APatternAsksForAMatchSomewhereInTheLine) {
    struct Case {
        std::string line;
        std::string pattern;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"Dave Neri 100004", "[0-9]{6}", false},
        {"Dave Neri", "[0-9]{6}", true},
        {"Dave Neri 100004 extra", "^[A-Za-z ]+ [0-9]{6}$", true},
        {"Dave Neri 100004", "^[A-Za-z ]+ [0-9]{6}$", false},
        {"s123456@uni.example", "^s[0-9]{6}@", false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.line + " / " + testCase.pattern);
        // Compares just whether it was refused; the wording is covered by the other tests.
        EXPECT_EQ(refusedSignature(testCase.line, testCase.pattern).has_value(), testCase.refused);
    }
}

// Of the 500 characters the message shows the first 120 and then three dots, while the pattern is
// quoted in full.
TEST(SignatureCheck, ALongSignatureIsShownCut) {
    std::string line(500, 'x');
    std::optional<RefusedSignature> refused = refusedSignature(line, "[0-9]");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->what, "a signature that does not fit the examiner's pattern [0-9] (" +
                                 std::string(120, 'x') + "...)");
}

// The bracket is never closed, so the pattern cannot be compiled; the signature must then be
// accepted rather than blamed.
TEST(SignatureCheck, APatternThatIsNoRegularExpressionRefusesNobody) {
    // The packager says so on its error stream, and the hand-in stands.
    EXPECT_FALSE(refusedSignature("Dave Neri", "[0-9"));
}

}  // namespace
