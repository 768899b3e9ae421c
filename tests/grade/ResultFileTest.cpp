// Result files that appear whole, with the examiner's umask.
#include "Files.h"
#include "ResultFile.h"
#include "TemporaryFolder.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets the process's umask for a test, and puts the old one back.
class Umask {
  public:
    explicit Umask(mode_t mask) : previous(umask(mask)) {}
    ~Umask() { umask(previous); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

  private:
    mode_t previous;
};

TEST(ResultFileTest, WriteWholeReplacesTheFileAndLeavesNothingElse) {
    TemporaryFolder folder;
    fs::path result = folder.path / "grades.csv";
    std::ofstream(result) << "old results";
    writeWhole(result.string(), "new results");
    EXPECT_EQ(readFile(result), "new results");
    std::vector<fs::path> files{fs::directory_iterator(folder.path), fs::directory_iterator()};
    EXPECT_EQ(files, std::vector<fs::path>{result});
}

// Marks are personal data: an examiner whose umask keeps files private gets
// private results.
TEST(ResultFileTest, TheFileTakesTheUmask) {
    struct Case {
        std::string description;
        mode_t mask;
        fs::perms mode;
    };
    const std::vector<Case> cases = {
        {"a common umask", 022, fs::perms(0644)},
        {"a private umask", 077, fs::perms(0600)},
        {"a group's umask", 007, fs::perms(0660)},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        TemporaryFolder folder;
        fs::path result = folder.path / "grades.csv";
        Umask mask(current.mask);
        writeWhole(result.string(), "results");
        EXPECT_EQ(fs::status(result).permissions(), current.mode);
    }
}

TEST(ResultFileTest, WriteWholeFailsWithoutTouchingTheFolder) {
    TemporaryFolder folder;
    fs::path missing = folder.path / "no such folder" / "grades.csv";
    EXPECT_THROW(writeWhole(missing.string(), "results"), std::runtime_error);
    fs::path blocked = folder.path / "grades.csv";
    fs::create_directory(blocked);
    EXPECT_THROW(writeWhole(blocked.string(), "results"), std::runtime_error);
    std::vector<fs::path> files{fs::directory_iterator(folder.path), fs::directory_iterator()};
    EXPECT_EQ(files, std::vector<fs::path>{blocked});
}

// Renaming a file over a pipe (or over /dev/null, as root) would replace it.
TEST(ResultFileTest, WriteWholeWritesIntoAPipeAndLeavesItAPipe) {
    TemporaryFolder folder;
    fs::path pipe = folder.path / "results";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Open for reading first, without waiting for a writer.
    int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    writeWhole(pipe.string(), "through the pipe");
    char buffer[64] = {};
    ssize_t count = read(reader, buffer, sizeof buffer);
    close(reader);
    EXPECT_EQ(std::string(buffer, count > 0 ? static_cast<std::size_t>(count) : 0),
              "through the pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));
    std::vector<fs::path> files{fs::directory_iterator(folder.path), fs::directory_iterator()};
    EXPECT_EQ(files, std::vector<fs::path>{pipe});
}

}  // namespace
