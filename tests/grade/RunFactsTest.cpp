// How the class report's header writes the run's time and how long it took.
#include "RunFacts.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Sets the process's time zone for one test, and puts the old one back.
class TimeZone {
  public:
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (previous.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", previous.c_str(), 1);
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    std::string previous;
};

TEST(RunFactsTest, WritesTheLocalTimeInIso8601WithItsOffset) {
    struct Case {
        std::string description;
        const char* zone;
        std::string time;
    };
    // 2024-05-06 12:03:04 UTC; the zones are POSIX rules, which need no
    // time zone database.
    const std::vector<Case> cases = {
        {"UTC", "UTC0", "2024-05-06T12:03:04+00:00"},
        {"east of UTC by hours and minutes", "IST-5:30", "2024-05-06T17:33:04+05:30"},
        {"west of UTC", "EST+5", "2024-05-06T07:03:04-05:00"},
        {"summer time", "CET-1CEST,M3.5.0,M10.5.0/3", "2024-05-06T14:03:04+02:00"},
    };
    auto time = std::chrono::system_clock::from_time_t(1714996984);
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        TimeZone zone(current.zone);
        EXPECT_EQ(isoLocalTime(time), current.time);
    }
}

TEST(RunFactsTest, SaysHowLongGradingTookInUnitsToSuitIt) {
    struct Case {
        std::string description;
        long long milliseconds;
        std::string spoken;
    };
    const std::vector<Case> cases = {
        {"under a second", 340, "0.3 s"},
        {"seconds to a tenth", 21449, "21.4 s"},
        {"rounded up to a minute", 59960, "1 min 00 s"},
        {"minutes", 65400, "1 min 05 s"},
        {"hours", 7530000, "2 h 06 min"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_EQ(spokenDuration(std::chrono::milliseconds(current.milliseconds)), current.spoken);
    }
}

}  // namespace
