// Which hand-in stands for each student: superseded only by the same
// student's later one, late ones kept apart, unsigned ones and the README's
// pasted example never taken for somebody.
#include "Standing.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::minutes;

// Runs decideStanding over small tables of hand-ins and compares every Standing with the row
// expected for it. handInsOf turns a case's rows into HandIn values timed from this fixed moment,
// and results are matched to rows by index, so rows and expected must keep the same order. The
// constants have to stay above the table of cases, since objects at namespace scope in one file
// are initialised in the order they are defined. The last test tries isReadmeExample by itself.
const TimePoint start = std::chrono::system_clock::from_time_t(1'750'000'000);

// Rows are filled by position, so moving a field changes the meaning of the table. The defaults
// let a row stop after its minute: {r2, "", 5} has no matched student, a name that fits its
// content and a signature that was read.
struct Row {
    std::string archive;
    std::string signature;
    // Minutes after the start.
    int minute;
    // With a roster: the matched student, or -1 for none.
    int student = -1;
    bool nameMatchesContent = true;
    // False keeps an empty signature from counting as unsigned: in the case of the archive never
    // read, n1 is not superseded by the signed n2, which it otherwise would be.
    bool signatureRead = true;
};

// What the rules must decide for a row.
struct Expected {
    // The archive that stands in the end, not the next one in time: in the first case both r1 and
    // r2 name rossi.tar.gz. Empty when nothing supersedes the row.
    std::string supersededBy;
    bool unsignedNote = false;
    // Minutes late, or -1 when on time.
    int lateMinutes = -1;
    // Being late and being refused are separate: at minute 75 with a deadline at 60, a hand-in is
    // 15 minutes late under both rules, but refused only where late ones are not accepted.
    bool lateRefused = false;
    // The doubt is mutual: when r1 lists r2, r2 lists r1.
    std::vector<std::string> possiblyTwoStudentsWith = {};
};

struct Case {
    std::string description;
    StandingRules rules;
    std::vector<Row> rows;
    std::vector<Expected> expected;
};

std::vector<HandIn> handInsOf(const std::vector<Row>& rows) {
    std::vector<HandIn> handIns;
    for (const auto& row : rows) {
        HandIn handIn;
        handIn.archive = row.archive;
        handIn.signature = row.signature;
        handIn.signatureRead = row.signatureRead;
        handIn.nameMatchesContent = row.nameMatchesContent;
        handIn.time = start + minutes(row.minute);
        // The test for -1 has to come before the cast, which would turn it into the largest size_t
        // and so into a student's index.
        if (row.student >= 0) handIn.student = static_cast<std::size_t>(row.student);
        handIns.push_back(handIn);
    }
    return handIns;
}

const StandingRules noRoster{};
const StandingRules roster{true, std::nullopt, false};
// The deadline itself still counts as on time: minute 60 stands, minute 61 is one minute late and
// refused.
const StandingRules deadline{true, start + minutes(60), false};
const StandingRules acceptLate{true, start + minutes(60), true};
// The r archives share the base name rossi and the n archives neri; only the digits differ. A
// plain rossi.tar.gz belongs to the same base name as r1 and r2.
const std::string r1 = "rossi.1111111111111111.tar.gz";
const std::string r2 = "rossi.2222222222222222.tar.gz";
const std::string r3 = "rossi.3333333333333333.tar.gz";
const std::string n1 = "neri.1111111111111111.tar.gz";
const std::string n2 = "neri.2222222222222222.tar.gz";
const std::string example = "Mario Rossi 123456";

// With hand-ins at minutes 10, 50 and 75 and a deadline at 60, the last is refused, so the one at
// 50 supersedes the one at 10. An unsigned hand-in goes to a later signed one of its base name
// only if a single signature follows; after two different ones it stays nobody's.
const std::vector<Case> cases = {
    {"without a roster, the same signature and base name supersede as before",
     noRoster,
     {{r1, "Anna Rossi", 0}, {r2, "Anna Rossi", 5}, {"rossi.tar.gz", "Anna Rossi", 9}},
     {{"rossi.tar.gz"}, {"rossi.tar.gz"}, {}}},
    {"without a roster, two signatures of one base name are two students",
     noRoster,
     {{r1, "Anna Rossi", 0}, {r2, "Maria Rossi", 5}},
     {{}, {}}},
    {"without a roster, the README's example pasted by two is possibly two students",
     noRoster,
     {{r1, example, 0}, {r2, example, 5}},
     {{"", false, -1, false, {r2}}, {"", false, -1, false, {r1}}}},
    {"without a roster, a signed hand-in supersedes an unsigned one of its base name",
     noRoster,
     {{r1, "", 0}, {r2, "Dave Neri", 5}},
     {{r2, true}, {}}},
    {"without a roster, the example counts as unsigned for the signed one after it",
     noRoster,
     {{r1, example, 0}, {r2, "Dave Neri", 5}},
     {{r2, true}, {}}},
    {"an unsigned hand-in between two signed ones of another student is not theirs",
     noRoster,
     {{r1, "Alice Bianchi", 0}, {r2, "", 5}, {r3, "Alice Bianchi", 9}},
     {{r3}, {}, {}}},
    {"an unsigned hand-in after the signed one is not superseded",
     noRoster,
     {{r1, "Dave Neri", 0}, {r2, "", 5}},
     {{}, {}}},
    {"an unsigned hand-in is nobody's when two signed under its name after it",
     noRoster,
     {{r1, "", 0}, {r2, "Dave Neri", 5}, {r3, "Luca Bianchi", 6}},
     {{}, {}, {}}},
    {"two unsigned hand-ins of one name are possibly two students",
     noRoster,
     {{r1, "", 0}, {r2, " ", 5}},
     {{"", false, -1, false, {r2}}, {"", false, -1, false, {r1}}}},
    {"with a roster, one student supersedes across signatures and base names",
     roster,
     {{r1, "Dave Neri", 0, 3}, {n1, "Dave Neri 100004", 5, 3}},
     {{n1}, {}}},
    {"with a roster, two students never supersede each other under one name",
     roster,
     {{r1, "Luca Bianchi", 0, 1}, {r2, "Sara Bianchi", 5, 2}},
     {{}, {}}},
    {"with a roster, unmatched hand-ins of one name and signature are possibly two students",
     roster,
     {{r1, example, 0}, {r2, example, 5}, {n1, "Dave Neri", 7, 3}},
     {{"", false, -1, false, {r2}}, {"", false, -1, false, {r1}}, {}}},
    {"with a roster, a typo then the hand-in again, signed",
     roster,
     {{n1, "", 0}, {n2, "Dave Neri", 5, 3}},
     {{n2, true}, {}}},
    {"a later copy cut short supersedes nothing and stands beside the good one",
     roster,
     {{n1, "Dave Neri", 0, 3}, {n2, "Dave Neri", 5, 3, false}},
     {{}, {}}},
    {"an archive never read belongs to nobody",
     roster,
     {{n1, "", 0, -1, true, false}, {n2, "Dave Neri", 5, 3}},
     {{}, {}}},
    {"two hand-ins at the same time supersede neither",
     roster,
     {{n1, "Dave Neri", 5, 3}, {n2, "Dave Neri", 5, 3}},
     {{}, {}}},
    {"the latest on time stands; a late one after it does not",
     deadline,
     {{n1, "Dave Neri", 10, 3}, {n2, "Dave Neri", 50, 3}, {r1, "Dave Neri", 75, 3}},
     {{n2}, {}, {"", false, 15, true}}},
    {"a late hand-in alone stands for nobody",
     deadline,
     {{n1, "Dave Neri", 61, 3}, {n2, "Dave Neri", 90, 3}},
     {{"", false, 1, true}, {"", false, 30, true}}},
    {"accepted, the latest stands whether late or not",
     acceptLate,
     {{n1, "Dave Neri", 10, 3}, {n2, "Dave Neri", 75, 3}},
     {{n2}, {"", false, 15, false}}},
    {"a hand-in at the deadline itself is on time",
     deadline,
     {{n1, "Dave Neri", 10, 3}, {n2, "Dave Neri", 60, 3}},
     {{n2}, {}}},
    {"an unsigned hand-in is superseded only by a standing one, not a refused late one",
     deadline,
     {{n1, "", 10}, {n2, "Dave Neri", 70, 3}},
     {{}, {"", false, 10, true}}},
};

class Standings : public testing::TestWithParam<Case> {};

TEST_P(Standings, DecideWhatStands) {
    const Case& testCase = GetParam();
    std::vector<Standing> standings = decideStanding(handInsOf(testCase.rows), testCase.rules);

    // Must be an ASSERT: the loop indexes expected and rows by the position in standings.
    ASSERT_EQ(standings.size(), testCase.expected.size());
    for (std::size_t i = 0; i < standings.size(); ++i) {
        SCOPED_TRACE(testCase.rows[i].archive);
        const Expected& expected = testCase.expected[i];
        EXPECT_EQ(standings[i].supersededBy, expected.supersededBy);
        EXPECT_EQ(standings[i].supersededUnsigned, expected.unsignedNote);
        if (expected.lateMinutes < 0) {
            EXPECT_EQ(standings[i].late, std::nullopt);
        } else {
            // Minutes convert to nanoseconds without loss, so the comparison is exact.
            EXPECT_EQ(standings[i].late,
                      std::optional<std::chrono::nanoseconds>(minutes(expected.lateMinutes)));
        }
        EXPECT_EQ(standings[i].lateRefused, expected.lateRefused);
        EXPECT_EQ(standings[i].possiblyTwoStudentsWith, expected.possiblyTwoStudentsWith);
    }
}

// GoogleTest wants unique test names of plain letters and digits, so the description is joined in
// capitals: "without a roster, the same" becomes WithoutARosterTheSame. Two descriptions that
// differ only in punctuation or in the capitals that begin their words would clash.
INSTANTIATE_TEST_SUITE_P(Rules, Standings, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& tested) {
                             std::string name;
                             bool upper = true;
                             for (char c : tested.param.description) {
                                 // The cast matters because isalnum is undefined for a negative
                                 // char, which a byte outside ASCII can be.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     upper = true;
                                     continue;
                                 }
                                 name += upper ? static_cast<char>(std::toupper(c)) : c;
                                 upper = false;
                             }
                             return name;
                         });

TEST(Standing, TheReadmesExampleIsKnownWhateverItsCapitalsAndPunctuation) {
    // Capitals, commas and outer blanks make no difference, but the number has to be there and be
    // the same.
    EXPECT_TRUE(isReadmeExample("Mario Rossi 123456"));
    EXPECT_TRUE(isReadmeExample("  MARIO rossi, 123456\t"));
    EXPECT_FALSE(isReadmeExample("Mario Rossi"));
    EXPECT_FALSE(isReadmeExample("Mario Rossi 654321"));
}

}  // namespace
