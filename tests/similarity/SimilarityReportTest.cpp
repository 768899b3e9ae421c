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

}  // namespace
