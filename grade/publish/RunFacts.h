// What a grading run was: when it ran, with which kit and settings, on how
// many archives and for how long. The class report opens with it, so that a
// report printed or mailed later still says where its marks came from.
#pragma once

#include "HandInTime.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct RunFacts {
    std::chrono::system_clock::time_point startedAt;
    std::string kitVersion;
    int timeoutSeconds = 0;
    // The options the examinee's source is compiled with.
    std::vector<std::string> compileOptions;
    int jobs = 0;
    // The archives found in the folder, and those of them that were graded.
    std::size_t archivesRead = 0;
    std::size_t archivesGraded = 0;
    std::chrono::milliseconds gradingTime{0};
    // With feedback pages: the time one submission's smallest lists may take.
    std::optional<int> feedbackSeconds;
    // The roster's file, empty without one; the deadline and whether late
    // hand-ins stand; the marks for 0 to 4 tests passed.
    std::string roster;
    std::optional<TimePoint> deadline;
    bool acceptLate = false;
    std::vector<std::string> points;
};
