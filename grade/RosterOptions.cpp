/*
 * Declares the command line options about students and fills a RosterOptions from them in two
 * steps. While CLI11 parses, checks refuse a bad value and callbacks store a good one; the
 * callbacks keep a reference to the options, which must therefore outlive the parsing.
 * settleRosterOptions, called after parsing, then checks the one combination left to it and reads
 * the roster file with the columns chosen. Its answer is empty on success and otherwise the
 * message to show.
 */
#include "RosterOptions.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace {

std::vector<std::string> commaSeparated(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Going on while start equals the size keeps a last empty part: "a," gives "a" and "". For
    // "a,b" start goes 0, 2, 4 and stops past the size 3. An empty text gives one empty part.
    while (start <= text.size()) {
        // Without another comma find gives npos, which min turns into the end of the text.
        std::size_t end = std::min(text.find(',', start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// One of `names`, refused as "X not in {a,b}".
CLI::Validator oneOf(const std::vector<std::string>& names) {
    std::string listed;
    for (const auto& name : names) listed += (listed.empty() ? "" : ",") + name;
    // The lambda copies the names and their list, as the validator outlives the call's arguments.
    // CLI11 takes an empty answer as acceptance.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            if (std::find(names.begin(), names.end(), text) != names.end()) return "";
            return text + " not in {" + listed + "}";
        },
        "");
}

}  // namespace

void addRosterOptions(CLI::App& app, RosterOptions& options) {
    // The options about a roster's columns and order mean nothing without one,
    // and accepting late hand-ins nothing without a deadline: given alone,
    // they are usage errors rather than settings silently ignored.
    CLI::Option* roster =
        app.add_option("--roster", options.rosterFile,
                       "The course's students, a CSV as Moodle, Canvas or a spreadsheet exports it "
                       "(default none)")
            ->type_name("FILE");
    app.add_option("--roster-id", options.columns.id,
                   "The roster's column of ID numbers (default the first of \"ID number\", \"SIS "
                   "User ID\", \"Student ID\", \"ID\")")
        ->type_name("COLUMN")
        ->needs(roster);
    app.add_option_function<std::string>(
           "--roster-names",
           [&options](const std::string& text) { options.columns.names = commaSeparated(text); },
           "The roster's columns of names, joined in this order (default \"Last name,First "
           "name\", \"Surname,First name\", \"Student\" or \"Name\")")
        ->type_name("COLUMNS")
        ->needs(roster);
    app.add_option("--roster-email", options.columns.email,
                   "The roster's column of e-mail addresses (default the first of \"Email "
                   "address\", \"Email\", \"E-mail\", or none)")
        ->type_name("COLUMN")
        ->needs(roster);
    // The check runs before the callback, so order is one of the two words, and anything but name
    // means roster.
    app.add_option_function<std::string>(
           "--roster-order",
           [&options](const std::string& order) { options.byName = order == "name"; },
           "The report lists the roster's students in its order or by name (default roster)")
        ->type_name("roster|name")
        ->check(oneOf({"roster", "name"}))
        ->needs(roster);
    // The text is parsed twice: the check refuses one that parseTime cannot read, before the
    // callback stores the time.
    CLI::Option* deadline =
        app.add_option_function<std::string>(
               "--deadline",
               [&options](const std::string& text) { options.deadline = parseTime(text); },
               "Hand-ins after it are late, e.g. 2025-06-12T14:00 (local) or "
               "2025-06-12T14:00:00+02:00 (default none)")
            ->type_name("TIME")
            ->check(CLI::Validator(
                [](std::string& text) -> std::string {
                    if (parseTime(text)) return "";
                    return text +
                           " is no time such as 2025-06-12T14:00 or 2025-06-12T14:00:00+02:00";
                },
                ""));
    app.add_flag("--accept-late", options.acceptLate,
                 "A student's latest hand-in stands even after the deadline")
        ->needs(deadline);
    // The 4 counts tests, so 0,0,18,24,30 has five marks, the first for none passed. The callback
    // can dereference the result because the check has already parsed the same text.
    app.add_option_function<std::string>(
           "--points",
           [&options](const std::string& text) { options.points = *parsePoints(text, 4); },
           "The marks for 0 to 4 tests passed (default 0,1,2,3,4)")
        ->type_name("MARKS")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                if (parsePoints(text, 4)) return "";
                return text + " is not 5 marks for 0 to 4 tests passed, such as 0,0,18,24,30";
            },
            ""));
    // Has no needs(roster) of its own; settleRosterOptions makes that check, with a message that
    // gives the reason.
    app.add_option("--gradebook", options.gradebookFile,
                   "One row a roster student with the mark, for the course's gradebook (default "
                   "none)")
        ->type_name("FILE");
    app.add_option_function<std::string>(
           "--gradebook-format",
           [&options](const std::string& name) {
               // Dereferenced without a test, so every name that oneOf accepts below has to be one
               // gradebookFormatNamed knows.
               options.gradebook.format = *gradebookFormatNamed(name);
           },
           "The gradebook's form: Moodle's grade import, Canvas's gradebook import, or a plain "
           "table (default moodle)")
        ->type_name("moodle|canvas|csv")
        ->check(oneOf({"moodle", "canvas", "csv"}))
        ->needs(roster);
    app.add_option("--gradebook-column", options.gradebook.column,
                   "The heading of the marks' column; for Canvas the assignment's, such as "
                   "\"Exam (4411)\" (default Exam)")
        ->type_name("NAME")
        ->needs(roster);
    app.add_option_function<std::string>(
           "--gradebook-absent",
           [&options](const std::string& mark) {
               options.gradebook.zeroWithoutHandIn = mark == "zero";
           },
           "The mark of a student without a standing hand-in: an empty cell, or 0 (default "
           "blank)")
        ->type_name("blank|zero")
        ->check(oneOf({"blank", "zero"}))
        ->needs(roster);
}

std::string settleRosterOptions(RosterOptions& options) {
    if (!options.gradebookFile.empty() && options.rosterFile.empty()) {
        return "--gradebook needs --roster: a gradebook has a row for every student of the roster";
    }
    // Without a roster options.roster stays empty, and that is no error.
    if (options.rosterFile.empty()) return "";
    // Only a RosterError becomes a usage message; any other exception passes to the caller.
    try {
        options.roster = readRoster(options.rosterFile, options.columns);
    } catch (const RosterError& error) {
        return error.what();
    }
    return "";
}
