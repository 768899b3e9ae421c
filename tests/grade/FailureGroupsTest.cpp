// Grouping a class's failures of one test: by the smallest failing list and
// both answers on it, by the kind of failure without one, the largest group
// first, and copies of one source always together.
#include "FailureGroups.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Failing {
    std::string archive;
    std::string source;
    std::string kind;
    // The smallest list's one album's title, or nothing when no list was found.
    std::optional<std::string> album;
    int answer = 0;
    bool cutShort = false;
};

// Every grade fails test 3 as described; the reference answers 1.
std::vector<Grade> gradesOf(const std::vector<Failing>& failing) {
    std::vector<Grade> grades;
    for (const auto& current : failing) {
        Grade grade;
        grade.archive = current.archive;
        grade.sourceDigest = current.source;
        grade.build = "built";
        TestFeedback failure;
        failure.test = 3;
        failure.kind = current.kind;
        failure.submissionResult = current.answer;
        failure.referenceResult = 1;
        if (current.album) failure.smallest = {Album(*current.album, "a", 1, CD, "b")};
        failure.mayNotBeSmallest = current.cutShort;
        grade.feedback.push_back(failure);
        grades.push_back(grade);
    }
    return grades;
}

// Each group as its members' archives.
std::vector<std::vector<std::string>> membersOf(const std::vector<FailureGroup>& groups) {
    std::vector<std::vector<std::string>> archives;
    for (const auto& group : groups) {
        archives.emplace_back();
        for (const auto& member : group.members) archives.back().push_back(member.grade->archive);
    }
    return archives;
}

using Groups = std::vector<std::vector<std::string>>;

TEST(FailureGroupsTest, GroupsByTheSmallestListAndBothAnswersLargestFirst) {
    std::vector<Grade> grades = gradesOf({
        {"s1", "one", "different results", "x", 0},
        {"s2", "two", "different results", "y", 0},
        {"s3", "three", "different results", "y", 0},
        {"s4", "four", "different results", "y", 2},
        {"s5", "five", "exception", "y", 0},
        {"s6", "six", "different results", "x", 0},
        {"s7", "seven", "different results", "y", 0},
    });
    std::vector<FailureGroup> groups = failureGroups(grades, 3);
    EXPECT_EQ(membersOf(groups), (Groups{{"s2", "s3", "s7"}, {"s1", "s6"}, {"s4"}, {"s5"}}));
    EXPECT_EQ(groups[0].reason, &grades[1].feedback[0]);
    EXPECT_EQ(groups[2].reason->submissionResult, 2);
}

TEST(FailureGroupsTest, WithoutASmallestListGroupsByTheKindAlone) {
    std::vector<Grade> grades = gradesOf({
        {"s1", "one", "different results", std::nullopt, 0},
        {"s2", "two", "timeout", std::nullopt, 0},
        {"s3", "three", "different results", std::nullopt, 5},
        {"s4", "four", "crash (SIGSEGV)", std::nullopt, 0},
        {"s5", "five", "crash (SIGFPE)", std::nullopt, 0},
        {"s6", "six", "timeout", std::nullopt, 0},
    });
    std::vector<FailureGroup> groups = failureGroups(grades, 3);
    EXPECT_EQ(membersOf(groups), (Groups{{"s1", "s3"}, {"s2", "s6"}, {"s4"}, {"s5"}}));
    // Each member keeps its own answers.
    EXPECT_EQ(groups[0].members[1].failure->submissionResult, 5);
}

TEST(FailureGroupsTest, CopiesOfOneSourceAlwaysShareAGroup) {
    // The copies' searches ended differently: one ran out of time, one found
    // no list, one was complete. The complete one stands for them all.
    std::vector<Grade> grades = gradesOf({
        {"s1", "same", "different results", "long", 0, true},
        {"s2", "other", "different results", "x", 0},
        {"s3", "same", "different results", std::nullopt, 0},
        {"s4", "same", "different results", "x", 0},
        {"s5", "same", "different results", "y", 0},
    });
    std::vector<FailureGroup> groups = failureGroups(grades, 3);
    EXPECT_EQ(membersOf(groups), (Groups{{"s1", "s2", "s3", "s4", "s5"}}));
    EXPECT_EQ(groups[0].reason, &grades[3].feedback[0]);
    // Each copy still shows how it failed itself.
    EXPECT_EQ(groups[0].members[2].failure, &grades[2].feedback[0]);
}

TEST(FailureGroupsTest, OnlyTheTestAskedAboutCounts) {
    std::vector<Grade> grades = gradesOf({{"s1", "one", "different results", "x", 0}});
    Grade passing;
    passing.archive = "s2";
    passing.build = "built";
    grades.push_back(passing);
    EXPECT_TRUE(failureGroups(grades, 2).empty());
    EXPECT_EQ(membersOf(failureGroups(grades, 3)), (Groups{{"s1"}}));
}

}  // namespace
