// The course's list of students as a learning platform exports it (Moodle's
// participants or grades, Canvas's gradebook, a spreadsheet): a CSV with a
// header row, one student a row, read once before any grading.
#pragma once

#include "Csv.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A roster that will not do: unreadable, not CSV, a column missing, an ID
// number missing or on two rows. The message names the file and the problem.
class RosterError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The columns to read, by their headings (capitals and blanks around them
// ignored). Empty: the first of the usual headings that the roster holds.
struct RosterColumns {
    std::string id;
    // Joined with a blank in this order to make a student's name.
    std::vector<std::string> names;
    std::string email;
};

struct Student {
    std::string id;
    // The name columns joined, as a reader sees the student.
    std::string name;
    // Empty when the roster has no e-mail column.
    std::string email;
    // The folded words of the ID and of the name, as signatures are matched.
    std::vector<std::string> idWords;
    std::vector<std::string> nameWords;
    // Every field of the student's row, under the roster's headings.
    CsvRow row;
};

struct Roster {
    std::string file;
    CsvRow headings;
    // The headings actually read.
    std::string idColumn;
    std::vector<std::string> nameColumns;
    std::string emailColumn;
    // In the roster's order.
    std::vector<Student> students;

    // The student's field under `heading` (capitals ignored); empty when the
    // roster has no such column.
    std::string field(const Student& student, const std::string& heading) const;
    // Whether the roster has a column under `heading` (capitals ignored).
    bool has(const std::string& heading) const;
};

// The usual headings, first found first: Moodle's "ID number", Canvas's
// "SIS User ID", then "Student ID" and "ID"; Moodle's "Last name" and
// "First name" (or "Surname"), Canvas's "Student", "Name"; "Email address",
// "Email", "E-mail".
const std::vector<std::string>& usualIdColumns();
const std::vector<std::vector<std::string>>& usualNameColumns();
const std::vector<std::string>& usualEmailColumns();

// Reads the roster in `text`, as found in `file` (named in errors). Rows
// whose every field is blank, and Canvas's "Points Possible" row, are left out.
Roster parseRoster(const std::string& text, const std::string& file, const RosterColumns& columns);

// Reads the file, then parses it; throws RosterError.
Roster readRoster(const std::string& file, const RosterColumns& columns);

// The students in the roster's order, or sorted by name (ties in the
// roster's order): indexes into `roster.students`.
std::vector<std::size_t> rosterOrder(const Roster& roster, bool byName);
