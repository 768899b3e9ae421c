#include "Gradebook.h"

#include "Csv.h"

namespace {

std::string markOf(const StudentMark& mark, const GradebookSettings& settings) {
    if (mark.mark) return *mark.mark;
    return settings.zeroWithoutHandIn ? "0" : "";
}

// Moodle's CSV grade import maps a column of the file to the ID number or
// the e-mail address of its users, and another to the grade item.
std::string moodle(const Roster& roster, const std::vector<StudentMark>& marks,
                   const GradebookSettings& settings) {
    bool emails = !roster.emailColumn.empty();
    std::vector<std::string> headings{"ID number"};
    if (emails) headings.push_back("Email address");
    headings.push_back(settings.column);
    std::string table = csvRecord(headings);
    for (std::size_t i = 0; i < roster.students.size(); ++i) {
        const Student& student = roster.students[i];
        std::vector<std::string> fields{student.id};
        if (emails) fields.push_back(student.email);
        fields.push_back(markOf(marks[i], settings));
        table += csvRecord(fields);
    }
    return table;
}

// Canvas's name of a student, "Rossi, Mario": its own when the roster is a
// Canvas export, otherwise the name columns, the first before the rest.
std::string canvasName(const Roster& roster, const Student& student) {
    if (roster.has("Student")) return roster.field(student, "Student");
    std::string name;
    for (std::size_t i = 0; i < roster.nameColumns.size(); ++i) {
        std::string part = roster.field(student, roster.nameColumns[i]);
        if (part.empty()) continue;
        name += name.empty() ? part : (i == 1 ? ", " : " ") + part;
    }
    return name;
}

// Canvas's gradebook import finds each student by the ID, SIS User ID or
// SIS Login ID of its own export, and the assignment by the column's heading.
std::string canvas(const Roster& roster, const std::vector<StudentMark>& marks,
                   const GradebookSettings& settings) {
    std::string table =
        csvRecord({"Student", "ID", "SIS User ID", "SIS Login ID", "Section", settings.column});
    bool canvasIds = roster.idColumn == "ID";
    for (std::size_t i = 0; i < roster.students.size(); ++i) {
        const Student& student = roster.students[i];
        std::string sisUserId = roster.has("SIS User ID") ? roster.field(student, "SIS User ID")
                                : canvasIds               ? ""
                                                          : student.id;
        table += csvRecord({canvasName(roster, student), roster.field(student, "ID"), sisUserId,
                            roster.field(student, "SIS Login ID"), roster.field(student, "Section"),
                            markOf(marks[i], settings)});
    }
    return table;
}

std::string plain(const Roster& roster, const std::vector<StudentMark>& marks,
                  const GradebookSettings& settings) {
    std::string table =
        csvRecord({"id", "name", "email", settings.column, "archive", "handed_in", "late"});
    for (std::size_t i = 0; i < roster.students.size(); ++i) {
        const Student& student = roster.students[i];
        const StudentMark& mark = marks[i];
        table += csvRecord({student.id, student.name, student.email, markOf(mark, settings),
                            mark.archive, mark.handedIn, mark.late});
    }
    return table;
}

}  // namespace

std::optional<GradebookFormat> gradebookFormatNamed(const std::string& name) {
    if (name == "moodle") return GradebookFormat::Moodle;
    if (name == "canvas") return GradebookFormat::Canvas;
    if (name == "csv") return GradebookFormat::Csv;
    return std::nullopt;
}

std::string gradebook(const Roster& roster, const std::vector<StudentMark>& marks,
                      const GradebookSettings& settings) {
    switch (settings.format) {
        case GradebookFormat::Moodle:
            return moodle(roster, marks, settings);
        case GradebookFormat::Canvas:
            return canvas(roster, marks, settings);
        case GradebookFormat::Csv:
            return plain(roster, marks, settings);
    }
    return "";
}
