/*
 * Reads the range's start from the environment at each call; by default the last id is 60163.
 */
#include "GradingIdRange.h"

#include <cstdlib>

uid_t firstGradingId() {
    const char* given = std::getenv("KIT_GRADE_FIRST_ID");
    return given != nullptr ? static_cast<uid_t>(std::strtoul(given, nullptr, 10)) : 60100;
}

uid_t examinerOfThisTest() { return firstGradingId() + gradingIdCount - 1; }
