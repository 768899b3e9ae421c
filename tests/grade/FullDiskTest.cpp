// Results written to a disk that fills up while they are written: the table
// and the JSON come first and are whole, what did not fit is said on the
// error stream and in the exit status, and no half-written file is left.
#include "Files.h"
#include "RunProgram.h"
#include "Submissions.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A small file system of the test's own, mounted for as long as it lives.
class SmallDisk {
  public:
    explicit SmallDisk(const fs::path& folder) : path(folder) {
        fs::create_directory(path);
        mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk() {
        if (mounted) umount(path.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Fills the disk up to `left` free bytes.
    void fillUpTo(std::uintmax_t left) const {
        struct statvfs space {};
        ASSERT_EQ(statvfs(path.c_str(), &space), 0);
        std::uintmax_t free = static_cast<std::uintmax_t>(space.f_bavail) * space.f_frsize;
        ASSERT_GT(free, left);
        std::ofstream(path / "filler", std::ios::binary) << std::string(free - left, '\0');
    }

    fs::path path;
    bool mounted = false;
};

TEST(FullDiskTest, TheTableAndTheJsonAreWholeWhenThePagesDoNotFit) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a file system";
    TemporaryFolder folder;
    SmallDisk disk(folder.path / "disk");
    ASSERT_TRUE(disk.mounted);
    fs::path submissions = folder.path / "submissions";
    fs::create_directory(submissions);
    const std::vector<std::string> archives = {"all-wrong.tar.gz", "loud.tar.gz", "right.tar.gz"};
    writeArchive((submissions / archives[0]).string(),
                 submission(examinee("AllWrong"), "All wrong\n"));
    writeArchive((submissions / archives[1]).string(),
                 submission(fs::path(WALLS_EXAMINEES) / "Loud.cpp", "Loud\n"));
    writeArchive((submissions / archives[2]).string(), submission(examinee("Correct"), "Right\n"));
    // Room for the table and the JSON, not for the pages of all three and the report.
    disk.fillUpTo(16 * 1024);

    fs::path csv = disk.path / "grades.csv";
    fs::path json = disk.path / "grades.json";
    ProgramResult graded =
        runProgram({GRADE_PROGRAM, "--timeout", "3", "--csv", csv.string(), "--json", json.string(),
                    "--report", (disk.path / "class.html").string(), "--feedback",
                    (disk.path / "feedback").string(), submissions.string()});
    EXPECT_EQ(graded.exitCode, 1) << graded.err;
    EXPECT_NE(graded.err.find("grade: cannot write "), std::string::npos) << graded.err;
    EXPECT_NE(graded.err.find("No space left on device"), std::string::npos) << graded.err;

    std::string table = readFile(csv);
    EXPECT_EQ(table.rfind("archive,sha256,signature,build,test1,test2,test3,test4,passed,notes,"
                          "handed_in,late,student,matched,mark\r\n",
                          0),
              0u);
    // Each row whole: no notes, then its time, no student, and its mark.
    for (const char* row : {",All wrong,built,fail,fail,fail,fail,0,,[-0-9T:+]+,,,,0\r\n",
                            ",Loud,built,fail,fail,fail,fail,0,,[-0-9T:+]+,,,,0\r\n",
                            ",Right,built,pass,pass,pass,pass,4,,[-0-9T:+]+,,,,4\r\n"}) {
        EXPECT_TRUE(std::regex_search(table, std::regex(row))) << row << "\n" << table;
    }
    nlohmann::json grades = nlohmann::json::parse(readFile(json));
    ASSERT_EQ(grades.size(), archives.size());
    for (std::size_t i = 0; i < archives.size(); ++i) EXPECT_EQ(grades[i]["archive"], archives[i]);
    for (const auto& entry : fs::recursive_directory_iterator(disk.path)) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
}

}  // namespace
