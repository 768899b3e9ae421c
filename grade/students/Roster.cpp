/*
 * Reads a roster file into students and finds its columns by their headings. readRoster loads the
 * bytes and hands them to parseRoster, which checks the encoding, splits the CSV, settles the
 * columns through RosterReader and then builds one Student a row. Problems with the file or its
 * contents are thrown as RosterError, so a caller gets a complete roster or none. IDs and names
 * are folded once here, ready for matching against signatures.
 */
#include "Roster.h"

#include "Folding.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <numeric>
#include <unistd.h>

namespace {

// Larger than any course's export: a roster is read whole into memory.
constexpr std::size_t largestRoster = std::size_t{64} << 20;

std::string trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Trims as well, and changes ASCII capitals alone: the bytes of other UTF-8 letters pass
// unchanged, so "É" and "é" stay different in a heading.
std::string lowered(const std::string& text) {
    std::string lower = trimmed(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower;
}

// Gives the leftmost column when a heading occurs twice.
std::optional<std::size_t> columnOf(const CsvRow& headings, const std::string& heading) {
    for (std::size_t i = 0; i < headings.size(); ++i) {
        if (lowered(headings[i]) == lowered(heading)) return i;
    }
    return std::nullopt;
}

std::string quotedList(const std::vector<std::string>& headings) {
    std::string list;
    for (const auto& heading : headings) list += (list.empty() ? "\"" : ", \"") + heading + "\"";
    return list;
}

// Finds columns in the row of headings and words the refusals, so that each names the file and,
// for a missing column, the option that sets it and the headings there are.
class RosterReader {
  public:
    RosterReader(const std::string& rosterFile, const CsvRow& rosterHeadings)
        : file(rosterFile), headings(rosterHeadings) {}

    [[noreturn]] void refuse(const std::string& problem) const {
        throw RosterError("the roster " + file + " " + problem);
    }

    // The given heading, or else the first usual one the roster holds;
    // nothing when neither is there and the column may be missing.
    std::optional<std::size_t> column(const std::string& given,
                                      const std::vector<std::string>& usual, const char* option,
                                      bool required) const {
        // A heading the examiner gave is binding: when it is missing the roster is refused, rather
        // than a usual column taken in its place.
        if (!given.empty()) {
            if (auto found = columnOf(headings, given)) return found;
            refuse("has no column \"" + given + "\" (" + option + "); its columns are " +
                   quotedList(headings));
        }
        // The order of the usual headings decides, not the order of the columns in the file.
        for (const auto& heading : usual) {
            if (auto found = columnOf(headings, heading)) return found;
        }
        if (!required) return std::nullopt;
        refuse("has none of the columns " + quotedList(usual) + "; name its column with " + option +
               " (its columns are " + quotedList(headings) + ")");
    }

    std::vector<std::size_t> nameColumns(const std::vector<std::string>& given) const {
        std::vector<std::size_t> found;
        for (const auto& heading : given) {
            // Safe to dereference: with a required column, the call returns an index or throws.
            found.push_back(*column(heading, {}, "--roster-names", true));
        }
        if (!found.empty()) return found;
        for (const auto& usual : usualNameColumns()) {
            // Drops what an incomplete set left behind. With "Surname" and "First name", the first
            // set finds just its second heading; without the clearing, that column would be
            // counted again in the next set.
            found.clear();
            for (const auto& heading : usual) {
                if (auto at = columnOf(headings, heading)) found.push_back(*at);
            }
            if (found.size() == usual.size()) return found;
        }
        std::vector<std::string> described;
        for (const auto& usual : usualNameColumns()) {
            std::string joined;
            for (const auto& heading : usual) joined += (joined.empty() ? "" : " and ") + heading;
            described.push_back(joined);
        }
        refuse("has none of the name columns " + quotedList(described) +
               "; name them with --roster-names (its columns are " + quotedList(headings) + ")");
    }

  private:
    // References, not copies: the file name and the headings must outlive the reader.
    const std::string& file;
    const CsvRow& headings;
};

bool isBlankRow(const CsvRow& row) {
    return std::all_of(row.begin(), row.end(),
                       [](const std::string& field) { return trimmed(field).empty(); });
}

// Canvas's gradebook export holds the assignments' points in a second row.
bool isPointsPossibleRow(const CsvRow& row) {
    return !row.empty() && trimmed(row.front()) == "Points Possible";
}

// A row may be shorter than the headings; its absent fields read as empty.
std::string fieldAt(const CsvRow& row, std::size_t column) {
    return column < row.size() ? trimmed(row[column]) : "";
}

}  // namespace

// Looks the heading up anew on each call, and gives the same empty text for a missing column as
// for an empty field; has() tells the two apart.
std::string Roster::field(const Student& student, const std::string& heading) const {
    std::optional<std::size_t> column = columnOf(headings, heading);
    return column ? fieldAt(student.row, *column) : "";
}

bool Roster::has(const std::string& heading) const {
    return columnOf(headings, heading).has_value();
}

// In order of preference: an export that holds both "SIS User ID" and "ID" is read by the first.
const std::vector<std::string>& usualIdColumns() {
    static const std::vector<std::string> columns{"ID number", "SIS User ID", "Student ID", "ID"};
    return columns;
}

const std::vector<std::vector<std::string>>& usualNameColumns() {
    static const std::vector<std::vector<std::string>> columns{
        {"Last name", "First name"}, {"Surname", "First name"}, {"Student"}, {"Name"}};
    return columns;
}

const std::vector<std::string>& usualEmailColumns() {
    static const std::vector<std::string> columns{"Email address", "Email", "E-mail"};
    return columns;
}

Roster parseRoster(const std::string& text, const std::string& file, const RosterColumns& columns) {
    if (std::optional<std::size_t> bad = firstNonUtf8(text)) {
        std::size_t line =
            1 + static_cast<std::size_t>(std::count(
                    text.begin(), text.begin() + static_cast<std::ptrdiff_t>(*bad), '\n'));
        throw RosterError("the roster " + file + " is not UTF-8 (line " + std::to_string(line) +
                          "); export or save it as CSV in UTF-8");
    }
    std::vector<CsvRow> rows;
    try {
        rows = parseCsv(text, csvDelimiter(text));
    } catch (const CsvError& error) {
        throw RosterError("the roster " + file + " is not CSV: " + error.what());
    }
    if (rows.empty()) throw RosterError("the roster " + file + " is empty");
    Roster roster;
    roster.file = file;
    roster.headings = rows.front();
    // Refers to roster.headings, which must not change while the reader is in use.
    RosterReader reader(file, roster.headings);
    std::size_t idColumn = *reader.column(columns.id, usualIdColumns(), "--roster-id", true);
    std::vector<std::size_t> nameColumns = reader.nameColumns(columns.names);
    std::optional<std::size_t> emailColumn =
        reader.column(columns.email, usualEmailColumns(), "--roster-email", false);
    roster.idColumn = trimmed(roster.headings[idColumn]);
    for (std::size_t column : nameColumns) {
        roster.nameColumns.push_back(trimmed(roster.headings[column]));
    }
    if (emailColumn) roster.emailColumn = trimmed(roster.headings[*emailColumn]);

    std::map<std::string, std::size_t> rowOfId;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const CsvRow& row = rows[i];
        // Skipped before the ID is looked at, since such a row would otherwise be refused for
        // having none.
        if (isBlankRow(row) || isPointsPossibleRow(row)) continue;
        // Counts the records that parseCsv returned, the headings being row 1.
        std::string line = "row " + std::to_string(i + 1);
        Student student;
        student.id = fieldAt(row, idColumn);
        if (student.id.empty()) {
            reader.refuse(line + " has no " + roster.idColumn +
                          "; every student needs one (--roster-id names another column)");
        }
        student.idWords = foldedWords(student.id);
        // An ID such as "--" folds to no words, and holdsSequence could not find it in any
        // signature.
        if (student.idWords.empty()) {
            reader.refuse(line + " has an " + roster.idColumn +
                          " without letters or digits: " + student.id);
        }
        std::string folded;
        // Compares IDs as matching will see them, so "AB-12" and "ab 12" are the same ID. The
        // space after each word keeps "1 23" apart from "12 3".
        for (const auto& word : student.idWords) folded += word + " ";
        // emplace leaves an existing entry alone, so on a duplicate `earlier` still holds the
        // first row's number.
        auto [earlier, isNew] = rowOfId.emplace(folded, i + 1);
        if (!isNew) {
            reader.refuse(line + " has the " + roster.idColumn + " " + student.id + " of row " +
                          std::to_string(earlier->second) +
                          "; every student needs one of their own");
        }
        // Joins the parts in the order of nameColumns, "Rossi Mario" for last name and first name;
        // an empty part adds no stray space.
        for (std::size_t column : nameColumns) {
            std::string part = fieldAt(row, column);
            if (!part.empty()) student.name += (student.name.empty() ? "" : " ") + part;
        }
        student.nameWords = foldedWords(student.name);
        if (emailColumn) student.email = fieldAt(row, *emailColumn);
        // The whole row is kept so that Roster::field can later read columns that are not used
        // here.
        student.row = row;
        roster.students.push_back(std::move(student));
    }
    if (roster.students.empty()) throw RosterError("the roster " + file + " holds no student");
    return roster;
}

Roster readRoster(const std::string& file, const RosterColumns& columns) {
    auto unreadable = [&](int error) {
        return RosterError("cannot read the roster " + file + ": " + std::strerror(error));
    };
    int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw unreadable(errno);
    std::string text;
    char buffer[65536];
    int error = 0;
    // Goes on while the size is at the limit, so a file of exactly 64 MiB is accepted and a larger
    // one is noticed after at most one buffer too many.
    while (text.size() <= largestRoster) {
        ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count == 0) break;
        if (count > 0) {
            // A read may return less than the buffer holds; the end of the file is a count of 0,
            // and a read interrupted by a signal is repeated.
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            // Kept at once, because close may change errno before the message is made.
            error = errno;
            break;
        }
    }
    close(descriptor);
    if (error != 0) throw unreadable(error);
    if (text.size() > largestRoster) {
        throw RosterError("the roster " + file + " is larger than 64 MiB");
    }
    return parseRoster(text, file, columns);
}

// Gives indexes into roster.students and leaves the roster as it is, so lists that run parallel to
// it stay valid. The stable sort keeps students whose names compare equal in roster order.
std::vector<std::size_t> rosterOrder(const Roster& roster, bool byName) {
    std::vector<std::size_t> order(roster.students.size());
    std::iota(order.begin(), order.end(), 0);
    if (!byName) return order;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return nameLess(roster.students[a].name, roster.students[b].name);
    });
    return order;
}
