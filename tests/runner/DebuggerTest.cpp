// gdb on a runner built as the examinee's own is: a breakpoint on a line
// inside each query stops on that very line, and `next` from there stays in
// the examinee's source. Optimised code moves breakpoints to other lines and
// steps into the standard library's headers.
#include "RunProgram.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The line of the examinee's source that holds `marker`, counted from 1.
int lineHolding(const std::string& marker) {
    std::ifstream source(LINE_BY_LINE_SOURCE);
    std::string line;
    for (int number = 1; std::getline(source, line); ++number) {
        if (line.find(marker) != std::string::npos) return number;
    }
    return 0;
}

// The lines gdb prints for the selected frame, "#0  function (...) at
// file:line", in the order the commands printed them.
std::vector<std::string> frameLines(const std::string& output) {
    std::vector<std::string> frames;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("#0  ", 0) == 0) frames.push_back(line);
    }
    return frames;
}

class StepThroughQuery : public testing::TestWithParam<int> {};

TEST_P(StepThroughQuery, StopsOnTheLineOfTheBreakpointAndStepsInTheSource) {
    int test = GetParam();
    std::string query = "metodo" + std::to_string(test);
    int line = lineHolding("// break in " + query);
    ASSERT_GT(line, 0);
    std::string place = std::string(LINE_BY_LINE_SOURCE) + ":" + std::to_string(line);

    ProgramResult result =
        runProgram({"gdb", "-batch", "-nx", "-iex", "set debuginfod enabled off", "-ex",
                    "break " + place, "-ex", "run", "-ex", "frame", "-ex", "next", "-ex", "frame",
                    "--args", LINE_BY_LINE_RUNNER, std::to_string(test)});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    std::string function = "ArchivioMusicale::" + query + " (";
    EXPECT_NE(result.out.find("Breakpoint 1, " + function), std::string::npos) << result.out;
    std::vector<std::string> frames = frameLines(result.out);
    ASSERT_EQ(frames.size(), 2u) << result.out;
    // The stop, on the very line...
    EXPECT_NE(frames[0].find(function), std::string::npos) << frames[0];
    EXPECT_EQ(frames[0].substr(frames[0].size() - place.size()), place) << frames[0];
    // ...and one step on, still in the query, in the examinee's source.
    EXPECT_NE(frames[1].find(function), std::string::npos) << frames[1];
    EXPECT_NE(frames[1].find(std::string(" at ") + LINE_BY_LINE_SOURCE + ":"), std::string::npos)
        << frames[1];
}

INSTANTIATE_TEST_SUITE_P(EachQuery, StepThroughQuery, testing::Values(1, 2, 3, 4));

// The README's way to the call that matters: the query is called first on the
// empty archive, then after each album added, so the call on 7 albums is the
// 8th; `finish` leaves the query with its answer, that of the reference on the
// first 7 albums of the data set.
TEST(DebuggerTest, GoesOnToTheCallOnTheFailingListAndFinishesTheQuery) {
    struct Case {
        std::string description;
        std::vector<std::string> commands;
    };
    const std::vector<Case> cases = {
        {"a condition", {"break ArchivioMusicale::metodo2 if content.size() == 7", "run"}},
        {"continue past the first stops", {"break ArchivioMusicale::metodo2", "run", "continue 7"}},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        std::vector<std::string> argv{"gdb", "-batch", "-nx", "-iex", "set debuginfod enabled off"};
        for (const auto& command : current.commands) argv.insert(argv.end(), {"-ex", command});
        argv.insert(argv.end(), {"-ex", "print content.size()", "-ex", "finish", "--args",
                                 LINE_BY_LINE_RUNNER, "2"});

        ProgramResult result = runProgram(argv);

        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find("Breakpoint 1, ArchivioMusicale::metodo2 ("), std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find("$1 = 7\n"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("Value returned is $2 = 41\n"), std::string::npos) << result.out;
    }
}

}  // namespace
