/*
 * Checks that an outcome survives the trip through bytes. changedList() supplies one sample to
 * both tests: one writes it and reads it back field by field, the other feeds the reader each
 * shorter prefix of the same bytes and expects no outcome.
 */
#include "Outcome.h"
#include "Wire.h"

#include <gtest/gtest.h>
#include <string>

namespace {

Outcome changedList() {
    Outcome outcome;
    outcome.kind = FailureKind::ChangedList;
    outcome.studentResult = -7;
    outcome.referenceResult = 2147483647;
    // The explicit length of 13 keeps the zero byte and what follows; built from the literal
    // alone, the string would end after "with a ".
    outcome.detail = std::string("with a \0 byte", 13);
    outcome.studentList = {Album("o", "i", 49, VINILE, "o"), Album("", "", 0, CD, "")};
    return outcome;
}

TEST(Outcome, ComesBackAsItWasWritten) {
    ByteWriter writer;
    writeOutcome(writer, changedList());
    ByteReader reader(writer.bytes());
    std::optional<Outcome> read = readOutcome(reader);
    ASSERT_TRUE(read.has_value());
    Outcome expected = changedList();
    EXPECT_EQ(read->kind, expected.kind);
    EXPECT_EQ(read->studentResult, expected.studentResult);
    EXPECT_EQ(read->referenceResult, expected.referenceResult);
    EXPECT_EQ(read->detail, expected.detail);
    EXPECT_EQ(read->studentList, expected.studentList);
    // Bytes left over here would mean that the writer and the reader disagree on the layout.
    EXPECT_TRUE(reader.atEnd());
}

TEST(Outcome, CutShortIsNoOutcome) {
    ByteWriter writer;
    writeOutcome(writer, changedList());
    const std::string& whole = writer.bytes();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        std::string cut = whole.substr(0, length);
        ByteReader reader(cut);
        EXPECT_FALSE(readOutcome(reader).has_value());
    }
}

}  // namespace
