// The marks as a course's gradebook imports them: one row a roster student,
// in the form of Moodle's CSV grade import, of Canvas's gradebook import, or
// a plain table for a spreadsheet.
#pragma once

#include "Roster.h"

#include <optional>
#include <string>
#include <vector>

enum class GradebookFormat { Moodle, Canvas, Csv };

// "moodle", "canvas" or "csv"; nothing for another name.
std::optional<GradebookFormat> gradebookFormatNamed(const std::string& name);

struct GradebookSettings {
    GradebookFormat format = GradebookFormat::Moodle;
    // The heading of the marks' column: the grade item's (Moodle maps it on
    // import), or the assignment's as Canvas names it, "Exam (12345)".
    std::string column = "Exam";
    // A student without a standing hand-in gets 0; otherwise an empty cell,
    // which leaves the gradebook's mark as it was.
    bool zeroWithoutHandIn = false;
};

// What stands for one roster student.
struct StudentMark {
    // The mark of the standing hand-in; nothing without one.
    std::optional<std::string> mark;
    // Its archive, when it arrived (ISO 8601) and how late, as the tables show them.
    std::string archive;
    std::string handedIn;
    std::string late;
};

// `marks` holds one StudentMark for each roster student, in the roster's
// order, as the rows are written. Fields are quoted and defused as in every
// CSV the grader writes.
std::string gradebook(const Roster& roster, const std::vector<StudentMark>& marks,
                      const GradebookSettings& settings);
