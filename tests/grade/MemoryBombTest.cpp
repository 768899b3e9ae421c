// A memory bomb in every slot at once, two in the compiler and two in a
// query, graded beside a right one: the memory of every slot is a share of
// the machine's, so the bombs fail and the right one passes.
#include "RunProgram.h"
#include "Submissions.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The archive's row from its signature to the tests passed.
std::string rowOf(const std::string& table, const std::string& archive) {
    std::size_t at = table.find("\r\n" + archive + ",");
    if (at == std::string::npos) return "no row";
    std::string row = table.substr(at + 2, table.find("\r\n", at + 2) - at - 2);
    std::size_t start = row.find(',', row.find(',') + 1) + 1;
    std::size_t fields = 0;
    for (std::size_t i = start; i < row.size(); ++i) {
        if (row[i] == ',' && ++fields == 7) return row.substr(start, i + 1 - start);
    }
    return row;
}

TEST(MemoryBombTest, EveryBombFailsAndTheRightOnePasses) {
    TemporaryFolder folder;
    fs::path submissions = folder.path / "submissions";
    fs::create_directory(submissions);
    fs::path walls = WALLS_EXAMINEES;
    writeArchive((submissions / "a-compiler-bomb.tar.gz").string(),
                 submission(walls / "CompilerMemoryBomb.cpp", "Compiler bomb\n"));
    writeArchive((submissions / "b-compiler-bomb.tar.gz").string(),
                 submission(walls / "CompilerMemoryBomb.cpp", "Compiler bomb\n"));
    writeArchive((submissions / "c-host-bomb.tar.gz").string(),
                 submission(walls / "HostMemoryBomb.cpp", "Host bomb\n"));
    writeArchive((submissions / "d-host-bomb.tar.gz").string(),
                 submission(walls / "HostMemoryBomb.cpp", "Host bomb\n"));
    writeArchive((submissions / "e-right.tar.gz").string(),
                 submission(examinee("Correct"), "Right\n"));
    ProgramResult graded =
        runProgram({GRADE_PROGRAM, "--timeout", "5", "--jobs", "4", submissions.string()});
    ASSERT_EQ(graded.exitCode, 0) << graded.err;
    const std::string notCompiled = "compile error,not built,not built,not built,not built,0,";
    EXPECT_EQ(rowOf(graded.out, "a-compiler-bomb.tar.gz"), "Compiler bomb," + notCompiled);
    EXPECT_EQ(rowOf(graded.out, "b-compiler-bomb.tar.gz"), "Compiler bomb," + notCompiled);
    EXPECT_EQ(rowOf(graded.out, "c-host-bomb.tar.gz"), "Host bomb,built,fail,fail,fail,fail,0,");
    EXPECT_EQ(rowOf(graded.out, "d-host-bomb.tar.gz"), "Host bomb,built,fail,fail,fail,fail,0,");
    EXPECT_EQ(rowOf(graded.out, "e-right.tar.gz"), "Right,built,pass,pass,pass,pass,4,");
}

}  // namespace
