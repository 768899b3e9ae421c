// A runner built under AddressSanitizer and UndefinedBehaviorSanitizer stops
// at the examinee's read past the end of its prices, although every verdict
// would pass, and names the file and line of the read.
#include "RunProgram.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// The line of the examinee's source that holds `marker`, counted from 1.
int lineHolding(const std::string& path, const std::string& marker) {
    std::ifstream source(path);
    std::string line;
    for (int number = 1; std::getline(source, line); ++number) {
        if (line.find(marker) != std::string::npos) return number;
    }
    return 0;
}

TEST(SanitizerReport, StopsTheRunAtTheReadPastTheEnd) {
    int line = lineHolding(OVERREADING_SOURCE, "// reads past the end");
    ASSERT_GT(line, 0);

    ProgramResult result = runProgram({OVERREADING_RUNNER, "2"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("ERROR: AddressSanitizer: heap-buffer-overflow"), std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("OverreadsPrices.cpp:" + std::to_string(line)), std::string::npos)
        << result.err;
    // The run stopped inside the test: no verdict came after "TEST: ".
    EXPECT_EQ(result.out, "TEST: ");
}

}  // namespace
