// Programs built under AddressSanitizer and UndefinedBehaviorSanitizer, in
// every preset. The runner fails a test at the sanitizer's report, which
// starts on a line of its own and names the examinee's lines on whole
// stacks, and goes on with the next test; explain names what the sanitizer
// found and the examinee's line.
#include "RunProgram.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// The line of `path` that holds `marker`, counted from 1.
int lineHolding(const std::string& path, const std::string& marker) {
    std::ifstream source(path);
    std::string line;
    for (int number = 1; std::getline(source, line); ++number) {
        if (line.find(marker) != std::string::npos) return number;
    }
    return 0;
}

std::string placeOf(const std::string& path, const std::string& marker) {
    return path + ":" + std::to_string(lineHolding(path, marker));
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

const std::string overreadNote =
    "Test 2 (metodo2) stopped at the sanitizer's report above and counts as failed.\n";

TEST(SanitizedRunner, FailsTheTestAtTheReadPastTheEnd) {
    ProgramResult result = runProgram({OVERREADING_RUNNER, "2"});
    EXPECT_EQ(result.out, "TEST: 0\n");
    EXPECT_EQ(result.exitCode, 0);
    // After "TEST: " on a terminal the report starts on the next line.
    EXPECT_EQ(result.err.rfind("\n=====", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("ERROR: AddressSanitizer: heap-buffer-overflow"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find(placeOf(OVERREADING_SOURCE, "// reads past the end")),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(endsWith(result.err, overreadNote)) << result.err;
}

TEST(SanitizedRunner, RunsTheTestsAfterTheReport) {
    ProgramResult result = runProgram({OVERREADING_RUNNER});
    // The examinee's other queries are left unwritten.
    EXPECT_EQ(result.out, "ALL: 0000\nTOT: 0\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err.rfind("\n=====", 0), 0u) << result.err;
    EXPECT_TRUE(endsWith(result.err, overreadNote)) << result.err;
}

// The buffer is allocated and freed inside the standard library, where the
// fast unwinder stops.
TEST(SanitizedRunner, NamesTheExamineesLinesOfTheAllocationAndOfTheFree) {
    ProgramResult result = runProgram({FREED_READING_RUNNER, "1"});
    std::size_t freed = result.err.find("freed by thread T0 here:");
    std::size_t allocated = result.err.find("previously allocated by thread T0 here:");
    ASSERT_NE(freed, std::string::npos) << result.err;
    ASSERT_NE(allocated, std::string::npos) << result.err;
    std::string freeStack = result.err.substr(freed, allocated - freed);
    std::string allocationStack = result.err.substr(allocated);
    EXPECT_NE(freeStack.find(placeOf(FREED_READING_SOURCE, "// freed")), std::string::npos)
        << result.err;
    EXPECT_NE(allocationStack.find(placeOf(FREED_READING_SOURCE, "// allocated")),
              std::string::npos)
        << result.err;
}

TEST(SanitizedExplain, NamesWhatTheSanitizerFoundAndTheExamineesLine) {
    ProgramResult result = runProgram({OVERREADING_EXPLAIN, "2"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("On this list your metodo2 was stopped by AddressSanitizer "
                              "(heap-buffer-overflow) at " +
                              placeOf(OVERREADING_SOURCE, "// reads past the end") +
                              " in ArchivioMusicale::metodo2(); the reference returns 32.\n"),
              std::string::npos)
        << result.out;
}

}  // namespace
