// Rosters as Moodle, Canvas (rosters/canvas.csv, its gradebook export) and spreadsheets export
// them, and every roster that must stop the grader before it grades anything.
#include "Roster.h"
#include "TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Checks that CSV text becomes a Roster with its chosen columns and its students, or is turned
// down with a RosterError whose whole message is compared. Tests on files go through readRoster;
// small tables written in the test go to parseRoster, together with the name its messages use. The
// last test hands a roster to rosterOrder, which answers with indices into roster.students, so
// that roster has to be at hand to turn them back into people.
const std::string classRoster = ROSTERS "/class.csv";

TEST(Roster, ASemicolonExportWithAByteOrderMarkReadsWithMoodlesHeadings) {
    // Empty RosterColumns name no column, so all of them have to be found by their usual headings.
    Roster roster = readRoster(classRoster, {});

    EXPECT_EQ(roster.idColumn, "ID number");
    EXPECT_EQ(roster.nameColumns, (std::vector<std::string>{"Last name", "First name"}));
    EXPECT_EQ(roster.emailColumn, "Email address");
    // ASSERT ends the test on a wrong count, because front(), back() and students[4] below would
    // reach into a vector that may be too short.
    ASSERT_EQ(roster.students.size(), 12u);
    const Student& first = roster.students.front();
    EXPECT_EQ(first.id, "100001");
    EXPECT_EQ(first.name, "D'Àmico Nicolò");
    EXPECT_EQ(first.email, "nicolo.damico@example.org");
    // The words are lower case and without accents, and the apostrophe splits one: D'Àmico Nicolò
    // gives d, amico and nicolo, while name keeps the spelling of the file.
    EXPECT_EQ(first.nameWords, (std::vector<std::string>{"d", "amico", "nicolo"}));
    // The value holds the file's own separator, so this fails if a row is cut at every semicolon.
    EXPECT_EQ(roster.field(roster.students[4], "institution"), "Politecnico; sede di Como");
    EXPECT_EQ(roster.students.back().name, "Martin Élodie");
}

TEST(Roster, CanvasGradebookExportLeavesOutItsPointsPossibleRow) {
    Roster roster = readRoster(ROSTERS "/canvas.csv", {});

    EXPECT_EQ(roster.idColumn, "SIS User ID");
    EXPECT_EQ(roster.nameColumns, std::vector<std::string>{"Student"});
    EXPECT_EQ(roster.emailColumn, "");
    ASSERT_EQ(roster.students.size(), 2u);
    EXPECT_EQ(roster.students[0].id, "100002");
    // A name from a single column stays as it is written, comma included; it is not turned round
    // or split.
    EXPECT_EQ(roster.students[0].name, "Bianchi, Luca");
    EXPECT_EQ(roster.field(roster.students[1], "SIS Login ID"), "dneri");
}

TEST(Roster, ColumnsNamedByTheExaminerWinOverTheUsualOnes) {
    // The blanks and the small letters are deliberate: " matricola " still has to find the column
    // Matricola. The row's ID number is empty, so falling back to the usual heading would leave
    // the student without an ID.
    RosterColumns columns{" matricola ", {"Nome completo"}, "Posta"};
    Roster roster =
        parseRoster("ID number,Matricola,Nome completo,Posta\n,S-1,Zoë Ferrari,zf@example.org\n",
                    "it.csv", columns);

    EXPECT_EQ(roster.idColumn, "Matricola");
    ASSERT_EQ(roster.students.size(), 1u);
    EXPECT_EQ(roster.students[0].id, "S-1");
    EXPECT_EQ(roster.students[0].idWords, (std::vector<std::string>{"s", "1"}));
    EXPECT_EQ(roster.students[0].name, "Zoë Ferrari");
    EXPECT_EQ(roster.students[0].email, "zf@example.org");
}

TEST(Roster, ABadRosterIsRefusedWithWhatIsWrong) {
    struct Case {
        std::string description;
        std::string text;
        RosterColumns columns;
        std::string message;
    };
    // Row numbers in the messages count the header as row 1: in the duplicate case 100001 stands
    // in rows 2 and 4, so row 4 is reported against row 2. S1 and s1 count as the same ID.
    const std::vector<Case> cases = {
        {"an empty file", "", {}, "the roster r.csv is empty"},
        {"a header alone",
         "ID number,First name,Last name\r\n",
         {},
         "the roster r.csv holds no student"},
        {"no ID column",
         "Matricola,First name,Last name\n1,a,b\n",
         {},
         "the roster r.csv has none of the columns \"ID number\", \"SIS User ID\", \"Student ID\", "
         "\"ID\"; name its column with --roster-id (its columns are \"Matricola\", \"First name\", "
         "\"Last name\")"},
        {"a named column that is not there",
         "ID,Name\n1,a\n",
         {"Matricola", {}, ""},
         "the roster r.csv has no column \"Matricola\" (--roster-id); its columns are \"ID\", "
         "\"Name\""},
        {"no name columns",
         "ID,Mail\n1,a\n",
         {},
         "the roster r.csv has none of the name columns \"Last name and First name\", \"Surname "
         "and "
         "First name\", \"Student\", \"Name\"; name them with --roster-names (its columns are "
         "\"ID\", \"Mail\")"},
        {"a named e-mail column that is not there",
         "ID,Name\n1,a\n",
         {"", {}, "Mail"},
         "the roster r.csv has no column \"Mail\" (--roster-email); its columns are \"ID\", "
         "\"Name\""},
        {"a duplicate ID",
         "ID,Name\n100001,a\n100002,b\n100001,c\n",
         {},
         "the roster r.csv row 4 has the ID 100001 of row 2; every student needs one of their own"},
        {"a duplicate ID in other capitals",
         "ID,Name\nS1,a\ns1,b\n",
         {},
         "the roster r.csv row 3 has the ID s1 of row 2; every student needs one of their own"},
        {"a missing ID",
         "ID,Name\n1,a\n ,b\n",
         {},
         "the roster r.csv row 3 has no ID; every student needs one (--roster-id names another "
         "column)"},
        {"an ID of punctuation",
         "ID,Name\n--,a\n",
         {},
         "the roster r.csv row 2 has an ID without letters or digits: --"},
        {"Latin-1 text",
         "ID,Name\n1,Nicol\xF2\n",
         {},
         "the roster r.csv is not UTF-8 (line 2); export or save it as CSV in UTF-8"},
        {"a quote never closed",
         "ID,Name\n1,\"a\n",
         {},
         "the roster r.csv is not CSV: line 3: a quote is never closed"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        try {
            parseRoster(testCase.text, "r.csv", testCase.columns);
            // Reached only when nothing was thrown. ADD_FAILURE records that and lets the loop go
            // on to the other cases.
            ADD_FAILURE() << "read";
        } catch (const RosterError& error) {
            EXPECT_EQ(error.what(), testCase.message);
        }
    }
}

TEST(Roster, AFileThatCannotBeReadIsSaidWithWhy) {
    TemporaryFolder folder;
    // The second path is the folder itself: on Linux a directory can be opened for reading and
    // fails only once bytes are asked for, so checking the opening alone would miss it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {(folder.path / "missing.csv").string(), "No such file or directory"},
        {folder.path.string(), "Is a directory"},
    };
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        try {
            readRoster(path, {});
            ADD_FAILURE() << "read";
        } catch (const RosterError& error) {
            EXPECT_EQ(error.what(), "cannot read the roster " + path + ": " + why);
        }
    }
}

TEST(Roster, OrderIsTheRostersOrByName) {
    Roster roster = readRoster(classRoster, {});
    std::vector<std::size_t> given = rosterOrder(roster, false);
    std::vector<std::size_t> byName = rosterOrder(roster, true);

    ASSERT_EQ(given.size(), 12u);
    EXPECT_EQ(given.front(), 0u);
    EXPECT_EQ(given.back(), 11u);
    std::vector<std::string> names;
    for (std::size_t i : byName) names.push_back(roster.students[i].name);
    // Equal surnames are ordered by what follows, so Bianchi Luca comes before Bianchi Sara.
    // D'Àmico Nicolò, index 0 in the file, comes fourth here.
    EXPECT_EQ(names, (std::vector<std::string>{"Bianchi Luca", "Bianchi Sara", "Conti Paolo",
                                               "D'Àmico Nicolò", "El Amrani Ahmed", "Ferrari Zoë",
                                               "Lefèvre Chloé", "Martin Élodie", "Müller Jürgen",
                                               "Neri Dave", "Rossi Anna Maria", "Rossi Maria"}));
}

}  // namespace
