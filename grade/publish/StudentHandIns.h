// What stands for each student of the roster, read from the grades: the
// standing hand-in, and a late one after it that was not accepted. The class
// report's list of students and the gradebook read the same answer.
#pragma once

#include "Grade.h"
#include "Gradebook.h"
#include "Roster.h"

#include <optional>
#include <vector>

struct StudentHandIns {
    // Indexes into the grades.
    std::optional<std::size_t> standing;
    // The latest late hand-in that was not accepted, after the standing one.
    std::optional<std::size_t> lateRefused;
};

// One for each roster student, in the roster's order.
std::vector<StudentHandIns> studentHandIns(const Roster& roster, const std::vector<Grade>& grades);

// The gradebook's marks: one for each roster student, in the roster's order.
std::vector<StudentMark> studentMarks(const Roster& roster, const std::vector<Grade>& grades);
