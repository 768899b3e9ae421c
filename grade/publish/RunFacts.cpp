/*
 * Words a moment and a length of time as short texts for people to read.
 */
#include "RunFacts.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

std::string twoDigits(long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string isoLocalTime(std::chrono::system_clock::time_point time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    // tm_gmtoff is in seconds east of UTC. The sign is written apart and the digits come from the
    // absolute value: -12600 s is -210 min and reads "-03:30".
    long offset = local.tm_gmtoff / 60;
    return std::string(text) + (offset < 0 ? "-" : "+") + twoDigits(std::labs(offset) / 60) + ":" +
           twoDigits(std::labs(offset) % 60);
}

// The unit is chosen after rounding, so no text says "60.0 s": 59949 ms gives "59.9 s", 59950 ms
// gives 600 tenths and so "1 min 00 s", and 3599500 ms gives "1 h 00 min". Expects a duration that
// is not negative.
std::string spokenDuration(std::chrono::milliseconds duration) {
    std::int64_t tenths = (duration.count() + 50) / 100;
    if (tenths < 600) return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
    std::int64_t seconds = (duration.count() + 500) / 1000;
    if (seconds < 3600) {
        return std::to_string(seconds / 60) + " min " + twoDigits(static_cast<long>(seconds % 60)) +
               " s";
    }
    std::int64_t minutes = (seconds + 30) / 60;
    return std::to_string(minutes / 60) + " h " + twoDigits(static_cast<long>(minutes % 60)) +
           " min";
}
