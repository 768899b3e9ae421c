// When a hand-in arrived, and the deadline as an examiner writes it.
#include "HandInTime.h"
#include "TemporaryFolder.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The test's own zone, so that local times are known.
class InZone {
  public:
    // Copies the old value before setenv, which may overwrite or free the text that getenv's
    // pointer refers to.
    explicit InZone(const char* zone) {
        const char* old = std::getenv("TZ");
        if (old != nullptr) previous = old;
        // An unset TZ and an empty one mean different zones, so the destructor has to know which
        // of the two to restore.
        hadOne = old != nullptr;
        setenv("TZ", zone, 1);
        // Makes the C library take up the new TZ now, since not every conversion to local time
        // rereads it.
        tzset();
    }
    ~InZone() {
        if (hadOne) {
            setenv("TZ", previous.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the old zone a second time, perhaps while another InZone is in force.
    InZone(const InZone&) = delete;
    InZone& operator=(const InZone&) = delete;

  private:
    std::string previous;
    bool hadOne = false;
};

// Reads the optional without a check, so a test asserts that it holds a time first.
std::time_t seconds(const std::optional<TimePoint>& time) {
    return std::chrono::system_clock::to_time_t(*time);
}

// Each case is a wall-clock time less its offset: 07:30 at -04:30 is 12:00 UTC, the same instant
// as 14:00 at +02:00. The two texts without an offset depend on the zone that InZone sets.
TEST(HandInTime, DeadlinesReadInTheirZoneOrTheLocalOne) {
    InZone rome("Europe/Rome");
    struct Case {
        std::string text;
        std::time_t expected;
    };
    // 2025-06-12T12:00:00Z is 1749729600.
    const std::vector<Case> cases = {
        {"2025-06-12T12:00:00Z", 1749729600},
        {"2025-06-12T14:00+02:00", 1749729600},
        {"2025-06-12 07:30:00-0430", 1749729600},
        {"2025-06-12T14:00", 1749729600},      // summer time in Rome: +02:00
        {"2025-01-12T13:00", 1736683200},      // winter time: +01:00
        {"2024-02-29T00:00:00Z", 1709164800},  // a leap day
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        std::optional<TimePoint> time = parseTime(testCase.text);
        ASSERT_TRUE(time);
        EXPECT_EQ(seconds(time), testCase.expected);
    }
}

TEST(HandInTime, TextThatIsNoTimeIsRefused) {
    // Several of these differ from a valid time in one detail only: 2025 has no 29 February, June
    // has no day 31, and a blank after the minutes is enough to refuse the text.
    for (const char* text : {"", "tomorrow", "2025-06-12", "2025-13-01T10:00", "2025-02-29T10:00",
                             "2025-06-31T10:00", "2025-06-12T24:00", "2025-06-12T10:60",
                             "2025-06-12T10:00+25:00", "2025-06-12T10:00 ", "12/06/2025 10:00"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseTime(text), std::nullopt);
    }
}

TEST(HandInTime, AFilesTimeIsItsModificationTimeToTheNanosecond) {
    TemporaryFolder folder;
    std::string file = (folder.path / "h.tar.gz").string();
    std::ofstream(file) << "x";
    // utimensat takes the access time first and the modification time second. Only the second has
    // nanoseconds, so reading the wrong one or rounding to seconds fails the comparison below.
    struct timespec times[2] = {{1749729600, 0}, {1749729600, 123456789}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    std::optional<TimePoint> time = fileTime(file);

    ASSERT_TRUE(time);
    EXPECT_EQ(
        std::chrono::duration_cast<std::chrono::nanoseconds>(time->time_since_epoch()).count(),
        1749729600123456789);
    EXPECT_EQ(fileTime((folder.path / "missing").string()), std::nullopt);
}

}  // namespace
