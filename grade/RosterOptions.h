// The grader's options about students: the course's roster and how to read
// it, the deadline, the marks that tests passed are worth, and the gradebook
// file to write. Read with the rest of the command line, and settled (the
// roster read, the deadline and the marks parsed) before any grading.
#pragma once

#include "Gradebook.h"
#include "HandInTime.h"
#include "Points.h"
#include "Roster.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

struct RosterOptions {
    // Empty without a roster.
    std::string rosterFile;
    RosterColumns columns;
    // The roster's students listed by name rather than in the roster's order.
    bool byName = false;
    std::optional<TimePoint> deadline;
    bool acceptLate = false;
    Points points = pointPerTest(4);
    // Empty when not asked for.
    std::string gradebookFile;
    GradebookSettings gradebook;

    // Read by settle(); nothing without --roster.
    std::optional<Roster> roster;
};

// Adds --roster, --roster-id, --roster-names, --roster-email, --roster-order,
// --deadline, --accept-late, --points, --gradebook, --gradebook-format,
// --gradebook-column and --gradebook-absent, which fill `options`.
void addRosterOptions(CLI::App& app, RosterOptions& options);

// Reads the roster and checks what the options ask for together; empty when
// all will do, otherwise what is wrong, as a usage error says it.
std::string settleRosterOptions(RosterOptions& options);
