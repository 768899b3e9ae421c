// Names compared without accents, capitals and punctuation.
#include "Folding.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(Folding, WordsLoseAccentsCapitalsAndPunctuation) {
    struct Case {
        std::string description;
        std::string text;
        Words words;
    };
    // The sharp s folds to two letters, and a decomposed accent is dropped without splitting its
    // word. The literal "ab\xFF\xFE" ends before "cd" because c and d are hex digits and would
    // otherwise be read as part of the escape.
    const std::vector<Case> cases = {
        {"accents and an apostrophe", "Nicolò D'Àmico", {"nicolo", "d", "amico"}},
        {"umlauts and a sharp s", "JÜRGEN Müller Straße", {"jurgen", "muller", "strasse"}},
        {"decomposed accents", "Chloe\xCC\x81 Lefe\xCC\x80vre", {"chloe", "lefevre"}},
        {"digits and punctuation", "echo: Dave Neri, 100004!", {"echo", "dave", "neri", "100004"}},
        {"hyphens and tabs", "Anna-Maria\tRossi", {"anna", "maria", "rossi"}},
        // Case folding writes a final sigma as any other.
        {"other scripts keep their letters", "Αλέξης 王", {"αλεξησ", "王"}},
        {"bytes that are not UTF-8 end a word",
         "ab\xFF\xFE"
         "cd",
         {"ab", "cd"}},
        {"nothing but blanks", "  \t ", {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        EXPECT_EQ(foldedWords(testCase.text), testCase.words);
    }
}

TEST(Folding, SequencesStandAsWholeWordsInARow) {
    Words words = foldedWords("Luca Bianchi 100002 s-12");
    EXPECT_TRUE(holdsSequence(words, {"100002"}));
    EXPECT_TRUE(holdsSequence(words, {"s", "12"}));
    // 10000 is only the beginning of the word 100002, and a part of a word does not match.
    EXPECT_FALSE(holdsSequence(words, {"10000"}));
    EXPECT_FALSE(holdsSequence(words, {"bianchi", "luca"}));
    // An empty sequence is held by no text, so a name that folds to no words matches nothing.
    EXPECT_FALSE(holdsSequence(words, {}));
}

TEST(Folding, NonUtf8IsFoundAtItsFirstBadByte) {
    EXPECT_EQ(firstNonUtf8("Nicolò"), std::nullopt);
    // Offsets count bytes: "Nicol" fills 0 to 4, and F2 at 5 is not followed by the continuation
    // bytes it needs.
    EXPECT_EQ(firstNonUtf8("Nicol\xF2 Rossi"), std::optional<std::size_t>(5));
    // A character cut off by the end of the text is reported where it starts, at 2, not at the
    // end.
    EXPECT_EQ(firstNonUtf8("ab\xC3"), std::optional<std::size_t>(2));
}

TEST(Folding, NamesSortByTheirLettersBeforeAccentsAndCapitals) {
    // Compared byte by byte, É would come after F, and in the next line the small d after the
    // capital D.
    EXPECT_TRUE(nameLess("Élodie", "Ferrari"));
    EXPECT_TRUE(nameLess("d'Àmico", "Dave"));
    // Both names fold to the same letters, so the accent decides and the plain one comes first.
    EXPECT_TRUE(nameLess("Muller", "Müller"));
    EXPECT_FALSE(nameLess("Zoë", "Ahmed"));
}

}  // namespace
