// Programs built under AddressSanitizer and UndefinedBehaviorSanitizer, in
// every preset, some with the standard library's debug mode too. The runner
// fails a test at the sanitizer's report, which starts on a line of its own
// and names the examinee's lines on whole stacks, and goes on with the next
// test; explain names what the sanitizer found and the examinee's line. Both
// tell one story of a fault.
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
    "Test 2 (metodo2) stopped at the sanitizer's report above and counts as failed; "
    "`out/sanitize/explain 2` finds the smallest list that stops it.\n";

// The debug mode stops at the index past the end of a vector before the
// read reaches the memory beyond it, and says what the index was.
const std::string pastTheEnd = "attempt to subscript container with out-of-bounds index 1";

TEST(SanitizedRunner, FailsTheTestAtTheReadPastTheEnd) {
    ProgramResult result = runProgram({OVERREADING_RUNNER, "2"});
    EXPECT_EQ(result.out, "TEST: 0\n");
    EXPECT_EQ(result.exitCode, 0);
    // After "TEST: " on a terminal the report starts on the next line.
    EXPECT_EQ(result.err.rfind("\n/", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("Error: " + pastTheEnd), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("ERROR: AddressSanitizer: ABRT"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(" in ArchivioMusicale::metodo2() " +
                              placeOf(OVERREADING_SOURCE, "// reads past the end") + "\n"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(endsWith(result.err, overreadNote)) << result.err;
}

TEST(SanitizedRunner, RunsTheTestsAfterTheReport) {
    ProgramResult result = runProgram({OVERREADING_RUNNER});
    // The examinee's other queries are left unwritten.
    EXPECT_EQ(result.out, "ALL: 0000\nTOT: 0\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err.rfind("\n/", 0), 0u) << result.err;
    EXPECT_TRUE(endsWith(result.err, overreadNote)) << result.err;
}

// The buffer is allocated and freed inside the standard library, where the
// fast unwinder stops.
TEST(SanitizedRunner, NamesTheExamineesLinesOfTheAllocationAndOfTheFree) {
    ProgramResult result = runProgram({FREED_READING_RUNNER, "1"});
    EXPECT_EQ(result.err.rfind("\n=====", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("SUMMARY: AddressSanitizer: heap-use-after-free " +
                              placeOf(FREED_READING_SOURCE, "// read after the free") +
                              " in ArchivioMusicale::metodo1()\n"),
              std::string::npos)
        << result.err;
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
    EXPECT_NE(result.out.find("On this list your metodo2 was stopped by the standard library's "
                              "debug mode (" +
                              pastTheEnd + ", but container only holds 1 elements) at " +
                              placeOf(OVERREADING_SOURCE, "// reads past the end") +
                              " in ArchivioMusicale::metodo2(); the reference returns 32.\n"),
              std::string::npos)
        << result.out;
}

// Reading the first album of an empty list is undefined behaviour that the
// sanitizers miss and a plain runner takes for an answer; the debug mode
// stops at it.
const std::string emptyFront = "attempt to access an element in an empty container";

TEST(CheckedRunner, StopsAtTheFirstAlbumOfAnEmptyListAndNamesTheLine) {
    ProgramResult result = runProgram({FRONT_OF_EMPTY_RUNNER});
    EXPECT_EQ(result.out, "ALL: 1110\nTOT: 3\n");
    EXPECT_EQ(result.exitCode, 0);
    // The debug mode's own report, too, starts on a line of its own.
    EXPECT_EQ(result.err.rfind("\n/", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("Error: " + emptyFront + "."), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(" in ArchivioMusicale::metodo4() " +
                              placeOf(FRONT_OF_EMPTY_SOURCE, "content.front()") + "\n"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(endsWith(result.err,
                         "Test 4 (metodo4) stopped at the sanitizer's report above and counts as "
                         "failed; `out/sanitize/explain 4` finds the smallest list that stops "
                         "it.\n"))
        << result.err;
}

TEST(CheckedExplain, NamesTheCheckAndTheLineOnTheEmptyArchive) {
    ProgramResult result = runProgram({FRONT_OF_EMPTY_EXPLAIN, "4"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("First failing compare: on the empty archive, before any album is "
                              "added.\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(
        result.out.find("On the empty archive your metodo4 was stopped by the standard "
                        "library's debug mode (" +
                        emptyFront + ") at " + placeOf(FRONT_OF_EMPTY_SOURCE, "content.front()") +
                        " in ArchivioMusicale::metodo4(); the reference returns -1.\n"),
        std::string::npos)
        << result.out;
    // The scratch main is built as the program was, so that it stops there too.
    EXPECT_NE(result.out.find(" -D_GLIBCXX_DEBUG "), std::string::npos) << result.out;
}

}  // namespace
