/*
 * Turns file times and written deadlines into points on the system clock, and times and durations
 * back into text. fileTime and parseTime give the same type, so their results can be compared
 * directly, and both give nothing instead of throwing when there is no usable time. A text without
 * a zone is read, and times are printed, in the process's local zone.
 */
#include "HandInTime.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <regex>
#include <sys/stat.h>

namespace {

std::string twoDigits(long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The pattern in parseTime lets through at most four digits, so stoi cannot overflow.
int number(const std::ssub_match& match) { return std::stoi(match.str()); }

// The month must be 1 to 12, since it indexes the table. February has 29 days in 2024 and 2000,
// but 28 in 1900.
bool daysInMonth(int year, int month, int day) {
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int length = lengths[month - 1] + (month == 2 && leap ? 1 : 0);
    return day >= 1 && day <= length;
}

}  // namespace

std::optional<TimePoint> fileTime(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    auto since = std::chrono::seconds(status.st_mtim.tv_sec) +
                 std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(since));
}

std::optional<TimePoint> parseTime(std::string_view text) {
    static const std::regex form(
        "([0-9]{4})-([0-9]{2})-([0-9]{2})[T ]([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?"
        "(Z|([+-])([0-9]{2}):?([0-9]{2}))?");
    std::string copy(text);
    std::smatch match;
    if (!std::regex_match(copy, match, form)) return std::nullopt;
    std::tm fields{};
    fields.tm_year = number(match[1]) - 1900;
    fields.tm_mon = number(match[2]) - 1;
    fields.tm_mday = number(match[3]);
    fields.tm_hour = number(match[4]);
    fields.tm_min = number(match[5]);
    fields.tm_sec = match[6].matched ? number(match[6]) : 0;
    // The month is checked first, because daysInMonth may not be called with one out of range. A
    // date such as 2025-02-30 has to be refused here: mktime and timegm would quietly carry it
    // over into March.
    if (fields.tm_mon < 0 || fields.tm_mon > 11 ||
        !daysInMonth(number(match[1]), fields.tm_mon + 1, fields.tm_mday) || fields.tm_hour > 23 ||
        fields.tm_min > 59 || fields.tm_sec > 59) {
        return std::nullopt;
    }
    std::time_t seconds = 0;
    if (!match[7].matched) {
        // The local time, summer time or not as the date has it.
        fields.tm_isdst = -1;
        seconds = std::mktime(&fields);
    } else {
        // Reads the fields as UTC; a "Z" needs nothing more.
        seconds = timegm(&fields);
        if (match[8].matched) {
            int hours = number(match[9]), minutes = number(match[10]);
            if (hours > 23 || minutes > 59) return std::nullopt;
            int offset = (hours * 60 + minutes) * 60;
            // A zone ahead of UTC reaches the hour earlier, so its offset is taken off:
            // 14:00+02:00 is 12:00 UTC, and 14:00-05:00 is 19:00 UTC.
            seconds -= match[8].str() == "+" ? offset : -offset;
        }
    }
    return std::chrono::system_clock::from_time_t(seconds);
}

std::string isoLocalTime(std::chrono::system_clock::time_point time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    long offset = local.tm_gmtoff / 60;
    // The sign is written once and the parts come from the absolute value: -210 minutes gives
    // "-03:30".
    return std::string(text) + (offset < 0 ? "-" : "+") + twoDigits(std::labs(offset) / 60) + ":" +
           twoDigits(std::labs(offset) % 60);
}

std::string spokenDuration(std::chrono::milliseconds duration) {
    // Rounds before choosing the unit, so no "60.0 s" appears: 59,950 ms makes 600 tenths, falls
    // through to the minutes and reads "1 min 00 s".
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
