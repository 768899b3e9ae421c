// The grader's handing of its grades to the comparison: only the grades that
// kept a source, and of one student's hand-ins only the one that counts.
#include "Files.h"
#include "PageText.h"
#include "SimilarityReport.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

Grade graded(const std::string& archive, const std::string& signature, const std::string& source) {
    Grade grade;
    grade.archive = archive;
    grade.signature = signature;
    grade.source = source;
    return grade;
}

TEST(SimilarityReportTest, ComparesOnlyTheHandInsThatCount) {
    const std::string maps = readFile(FIXTURES "/maps.cpp");
    const std::string copy = readFile(FIXTURES "/maps-light.cpp");
    std::vector<Grade> grades = {
        graded("anna.1.tar.gz", "Anna", maps), graded("anna.2.tar.gz", "Anna", maps),
        graded("boris.tar.gz", "Boris", copy), graded("carla.tar.gz", "", "")};
    grades[0].supersededBy = "anna.2.tar.gz";
    grades[3].source.reset();
    TemporaryFolder folder;
    Options options;
    options.similarityCsv = (folder.path / "similar.csv").string();
    options.jobs = 2;
    std::vector<PendingResult> pending;
    prepareSimilarity(options, grades, readFile(KIT_TEMPLATE), pending);
    ASSERT_EQ(pending.size(), 1u);
    pending.front().commit();

    std::vector<std::vector<std::string>> rows = parseCsv(readFile(options.similarityCsv));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "archive_a");
    EXPECT_EQ(rows[1][0], "anna.2.tar.gz");
    EXPECT_EQ(rows[1][1], "boris.tar.gz");
    EXPECT_GE(std::stoi(rows[1][2]), defaultThreshold);
    EXPECT_EQ(rows[1][7], "Anna");
    EXPECT_EQ(rows[1][8], "Boris");
}

// The pair's row of the CSV that the comparison writes for these grades.
std::vector<std::string> rowOf(const std::vector<Grade>& grades, const std::string& a,
                               const std::string& b) {
    TemporaryFolder folder;
    Options options;
    options.similarityCsv = (folder.path / "similar.csv").string();
    options.jobs = 2;
    std::vector<PendingResult> pending;
    prepareSimilarity(options, grades, readFile(KIT_TEMPLATE), pending);
    for (auto& result : pending) result.commit();
    for (const auto& row : parseCsv(readFile(options.similarityCsv))) {
        if (row[0] == a && row[1] == b) return row;
    }
    ADD_FAILURE() << "no row for " << a << " and " << b;
    return {};
}

// With a roster, a student is who the grade was matched to: two hand-ins of
// one student that signed differently are one student when rarity is
// counted, as if the second were not there; under two keys they are two.
TEST(SimilarityReportTest, OneMatchedStudentIsOneStudentWhateverTheSignatures) {
    const std::string original = readFile(FIXTURES "/functional.cpp");
    const std::string copy = readFile(FIXTURES "/functional-partial.cpp");
    Grade anna = graded("anna.tar.gz", "Anna", original);
    anna.studentId = "1001";
    Grade again =
        graded("anna-again.tar.gz", "A. Amato", original + "\nstatic int unused() { return 7; }\n");
    again.studentId = "1001";
    Grade boris = graded("boris.tar.gz", "Boris", copy);
    boris.studentId = "1002";

    std::vector<std::string> alone = rowOf({anna, boris}, "anna.tar.gz", "boris.tar.gz");
    std::vector<std::string> together = rowOf({anna, again, boris}, "anna.tar.gz", "boris.tar.gz");
    ASSERT_EQ(alone.size(), together.size());
    // The figure and the queries', the graphs' and the tilings'.
    for (std::size_t column : {2u, 3u, 4u, 5u, 6u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u}) {
        EXPECT_EQ(together[column], alone[column]) << "column " << column;
    }
    again.studentId = "1003";
    std::vector<std::string> apart = rowOf({anna, again, boris}, "anna.tar.gz", "boris.tar.gz");
    bool moved = false;
    for (std::size_t column : {2u, 3u, 4u, 5u, 6u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u}) {
        moved = moved || apart[column] != alone[column];
    }
    EXPECT_TRUE(moved) << "a third student who writes the same code makes it less rare";
}

}  // namespace
