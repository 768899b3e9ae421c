// Signatures matched to a roster of a dozen students: by ID number, by every
// name, or to nobody, never guessed.
#include "Matching.h"

#include <gtest/gtest.h>

namespace {

// Read once, at the first call. The indexes from student() and those in a Match can be compared
// because both refer to this one roster.
const Roster& classRoster() {
    static const Roster roster = readRoster(ROSTERS "/class.csv", {});
    return roster;
}

// The student with that ID number, as an index into the roster.
std::size_t student(const std::string& id) {
    const auto& students = classRoster().students;
    for (std::size_t i = 0; i < students.size(); ++i) {
        if (students[i].id == id) return i;
    }
    // A mistyped ID in a case fails the test here instead of being compared as some wrong index.
    throw std::logic_error("no student " + id);
}

struct Case {
    std::string description;
    std::string signature;
    std::string kind;
    // The matched student's ID, or the candidates' for "ambiguous".
    std::vector<std::string> ids;
};

class Matching : public testing::TestWithParam<Case> {};

TEST_P(Matching, MatchesTheStudentTheSignatureNames) {
    const Case& testCase = GetParam();
    Match match = matchSignature(classRoster(), testCase.signature);

    EXPECT_EQ(match.kind, testCase.kind);
    // The expected indexes are sorted but the match's are not, so matchSignature must itself give
    // the candidates in roster order, whatever order a case lists them in.
    if (testCase.kind == matchKinds::ambiguous) {
        std::vector<std::size_t> candidates;
        for (const auto& id : testCase.ids) candidates.push_back(student(id));
        std::sort(candidates.begin(), candidates.end());
        EXPECT_EQ(match.candidates, candidates);
        EXPECT_EQ(match.student, std::nullopt);
    } else if (testCase.ids.empty()) {
        // No IDs means unmatched: neither a student nor candidates to choose from.
        EXPECT_EQ(match.student, std::nullopt);
        EXPECT_TRUE(match.candidates.empty());
    } else {
        // For a match by ID or by names a case holds one ID, and only the student is checked, not
        // the candidates.
        EXPECT_EQ(match.student, std::optional<std::size_t>(student(testCase.ids.front())));
    }
}

// Some neighbouring rows differ in one detail that changes the result. "Bianchi" alone matches
// nobody, while "Sara Bianchi" finds 100003. "Anna Maria Rossi" fits 100007 and 100008; adding
// 100007 settles it, but adding 100008 leaves both as candidates. "Luca Bianchi 100004" is
// ambiguous since the number and the names point to different students.
const std::vector<Case> cases = {
    {"an ID number alone", "100004", matchKinds::id, {"100004"}},
    {"an ID number with its own name", "Dave Neri 100004", matchKinds::id, {"100004"}},
    {"names alone", "Dave Neri", matchKinds::names, {"100004"}},
    {"names in another order and capitals", "NERI dave", matchKinds::names, {"100004"}},
    {"names without their accents", "Nicolo D'Amico", matchKinds::names, {"100001"}},
    {"accents where the roster has none", "Paolò Cónti", matchKinds::names, {"100011"}},
    {"names among other words", "Lab 2: Jurgen MULLER, group B", matchKinds::names, {"100006"}},
    {"a surname shared by two", "Bianchi", matchKinds::unmatched, {}},
    {"one of two students with a surname", "Sara Bianchi", matchKinds::names, {"100003"}},
    {"a given name alone", "Zoë", matchKinds::unmatched, {}},
    {"an ID number inside a longer number", "1000041", matchKinds::unmatched, {}},
    {"an ID number glued to letters", "neri100004", matchKinds::unmatched, {}},
    {"the README's example", "Mario Rossi 123456", matchKinds::unmatched, {}},
    {"an empty signature", "", matchKinds::unmatched, {}},
    {"two ID numbers", "100002 100003", matchKinds::ambiguous, {"100002", "100003"}},
    {"one ID number and another's names",
     "Luca Bianchi 100004",
     matchKinds::ambiguous,
     {"100002", "100004"}},
    {"two students' names",
     "Luca Bianchi and Sara Bianchi",
     matchKinds::ambiguous,
     {"100002", "100003"}},
    {"names that fit two students",
     "Anna Maria Rossi",
     matchKinds::ambiguous,
     {"100007", "100008"}},
    {"an ID number settles names that fit two",
     "Anna Maria Rossi 100007",
     matchKinds::id,
     {"100007"}},
    {"names with the ID number of the student whose names they hold",
     "Anna Maria Rossi 100008",
     matchKinds::ambiguous,
     {"100007", "100008"}},
    {"a name of two words", "Ahmed El Amrani", matchKinds::names, {"100010"}},
    {"half of a name of two words", "Ahmed Amrani", matchKinds::unmatched, {}},
};

INSTANTIATE_TEST_SUITE_P(Signatures, Matching, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& tested) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and each must be unique: "two ID numbers" becomes
                             // "twoIDnumbers". Two descriptions that differ only in spaces or
                             // punctuation would clash.
                             std::string name;
                             for (char c : tested.param.description) {
                                 // The cast is needed because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

}  // namespace
