// When a hand-in arrived: the modification time of its file on the server,
// which a copy made with its times (scp -p, rsync -t) keeps; and the deadline
// it is held against, as the examiner writes it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using TimePoint = std::chrono::system_clock::time_point;

// "2024-05-06T14:03:22+02:00": the local time, to the second, with its
// offset from UTC.
std::string isoLocalTime(TimePoint time);

// "21.4 s", "5 min 03 s", "2 h 05 min".
std::string spokenDuration(std::chrono::milliseconds duration);

// The file's modification time, to the nanosecond; nothing when it cannot be read.
std::optional<TimePoint> fileTime(const std::string& path);

// "2025-06-12T14:00", "2025-06-12 14:00:30", with "Z" or an offset such as
// "+02:00" or "+0200" for another zone than the local one; nothing for any
// other text or a date that does not exist.
std::optional<TimePoint> parseTime(std::string_view text);
