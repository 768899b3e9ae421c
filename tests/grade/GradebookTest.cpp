// The marks in the forms that Moodle's CSV grade import and Canvas's
// gradebook import read, field by field.
#include "Gradebook.h"

#include <gtest/gtest.h>

namespace {

// Builds gradebooks from small rosters and made-up marks and checks them for the Moodle, Canvas
// and plain CSV formats. Most tests read a roster, pair it with one mark per student, call
// gradebook() and parse its text back through rowsOf, so they compare fields whatever the quoting.
// Marks and students are matched by position, and row 0 is the header, so student i is found in
// row i + 1. The last test checks only how format names are read.
std::vector<CsvRow> rowsOf(const std::string& table) { return parseCsv(table, ','); }

// Luca Bianchi's hand-in is worth 24, Sara Bianchi handed in nothing,
// Dave Neri's is worth 0, and the rest have none.
std::vector<StudentMark> marksFor(const Roster& roster) {
    // One entry per student, in the roster's order; entries left alone have an empty mark and no
    // hand-in. The roster must hold at least four students, as index 3 is written.
    std::vector<StudentMark> marks(roster.students.size());
    marks[1] = {"24", "bianchi.1111111111111111.tar.gz", "2025-06-12T11:58:03+02:00", ""};
    marks[3] = {"0", "neri.2222222222222222.tar.gz", "2025-06-12T12:10:00+02:00", "10 min 00 s"};
    return marks;
}

TEST(Gradebook, MoodleGetsTheIdNumberTheEmailAndTheGradeColumn) {
    Roster roster = readRoster(ROSTERS "/class.csv", {});
    std::string table =
        gradebook(roster, marksFor(roster), {GradebookFormat::Moodle, "Exam", false});

    std::vector<CsvRow> rows = rowsOf(table);
    // The header and the twelve students of class.csv; those without a mark keep their row.
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0], (CsvRow{"ID number", "Email address", "Exam"}));
    EXPECT_EQ(rows[1], (CsvRow{"100001", "nicolo.damico@example.org", ""}));
    EXPECT_EQ(rows[2], (CsvRow{"100002", "luca.bianchi@example.org", "24"}));
    // A mark of 0 is written as "0", unlike the empty field of a student who has none.
    EXPECT_EQ(rows[4], (CsvRow{"100004", "dave.neri@example.org", "0"}));
    EXPECT_EQ(rows[12], (CsvRow{"100012", "elodie.martin@example.org", ""}));
    // Checks the raw text, since parsing hides quoting and line ends: the header takes 28
    // characters, its line end 2, and the first 3 of the next row make 33.
    EXPECT_EQ(table.substr(0, 33), "ID number,Email address,Exam\r\n100");
}

TEST(Gradebook, MoodleWithoutEmailsAndWithZeroForAbsentStudents) {
    // This roster has no email column, so the table must leave out that column altogether.
    Roster roster =
        parseRoster("ID number,First name,Last name\n7,Zoë,Ferrari\n8,Paolo,Conti\n", "r.csv", {});
    std::vector<StudentMark> marks(2);
    // Only Paolo gets a mark. The last option, true, turns Zoë's empty mark into 0 and leaves his
    // 30 alone.
    marks[1].mark = "30";
    std::vector<CsvRow> rows =
        rowsOf(gradebook(roster, marks, {GradebookFormat::Moodle, "Esame di giugno", true}));

    EXPECT_EQ(rows,
              (std::vector<CsvRow>{{"ID number", "Esame di giugno"}, {"7", "0"}, {"8", "30"}}));
}

TEST(Gradebook, CanvasGetsItsFiveColumnsAndTheAssignment) {
    Roster roster = readRoster(ROSTERS "/class.csv", {});
    std::vector<CsvRow> rows = rowsOf(
        gradebook(roster, marksFor(roster), {GradebookFormat::Canvas, "Exam (4411)", false}));

    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0],
              (CsvRow{"Student", "ID", "SIS User ID", "SIS Login ID", "Section", "Exam (4411)"}));
    // Canvas spells a student "Last, First", and knows nothing of this
    // roster's own IDs but the student number, its SIS User ID.
    EXPECT_EQ(rows[1], (CsvRow{"D'Àmico, Nicolò", "", "100001", "", "", ""}));
    // Luca is at index 1 of the marks, so his 24 stands in row 2.
    EXPECT_EQ(rows[2], (CsvRow{"Bianchi, Luca", "", "100002", "", "", "24"}));
    EXPECT_EQ(rows[7], (CsvRow{"Rossi, Anna Maria", "", "100007", "", "", ""}));
}

TEST(Gradebook, CanvasKeepsTheFieldsOfItsOwnExport) {
    Roster roster = readRoster(ROSTERS "/canvas.csv", {});
    // The second mark stays empty, so Neri's 0 comes from the last option.
    std::vector<StudentMark> marks(2);
    marks[0].mark = "18";
    std::vector<CsvRow> rows =
        rowsOf(gradebook(roster, marks, {GradebookFormat::Canvas, "Exam (4411)", true}));

    EXPECT_EQ(rows, (std::vector<CsvRow>{
                        {"Student", "ID", "SIS User ID", "SIS Login ID", "Section", "Exam (4411)"},
                        {"Bianchi, Luca", "9001", "100002", "lbianchi", "Lab A", "18"},
                        {"Neri, Dave", "9002", "100004", "dneri", "Lab B", "0"}}));
}

TEST(Gradebook, CanvasRosterReadByItsOwnIdsLeavesTheSisUserIdEmpty) {
    // The roster is read with "ID" as its id column, so 9002 is Canvas's own number and must not
    // appear as a SIS User ID too.
    Roster roster = parseRoster("Student,ID,Section\n\"Neri, Dave\",9002,Lab B\n", "canvas.csv",
                                {"ID", {}, ""});
    std::vector<CsvRow> rows =
        rowsOf(gradebook(roster, {StudentMark{}}, {GradebookFormat::Canvas, "Exam", false}));

    EXPECT_EQ(rows[1], (CsvRow{"Neri, Dave", "9002", "", "", "Lab B", ""}));
}

TEST(Gradebook, PlainCsvHoldsTheHandInBesideTheMark) {
    Roster roster = readRoster(ROSTERS "/class.csv", {});
    std::vector<CsvRow> rows =
        rowsOf(gradebook(roster, marksFor(roster), {GradebookFormat::Csv, "mark", false}));

    EXPECT_EQ(rows[0], (CsvRow{"id", "name", "email", "mark", "archive", "handed_in", "late"}));
    // A late hand-in fills every column, and the lateness does not alter the mark given.
    EXPECT_EQ(rows[4],
              (CsvRow{"100004", "Neri Dave", "dave.neri@example.org", "0",
                      "neri.2222222222222222.tar.gz", "2025-06-12T12:10:00+02:00", "10 min 00 s"}));
    // Without a hand-in the mark, archive, time and lateness are all empty, but the student is
    // still listed.
    EXPECT_EQ(rows[3],
              (CsvRow{"100003", "Bianchi Sara", "sara.bianchi@example.org", "", "", "", ""}));
}

TEST(Gradebook, NamesThatLookLikeFormulasAreDefused) {
    Roster roster = parseRoster("ID,Name\n1,=HYPERLINK(\"x\")\n", "r.csv", {});
    std::string table =
        gradebook(roster, {StudentMark{}}, {GradebookFormat::Canvas, "Exam", false});

    // The leading apostrophe makes a spreadsheet take the cell as text. The field is checked after
    // parsing, as its inner quotes are escaped in the raw table.
    EXPECT_EQ(rowsOf(table)[1][0], "'=HYPERLINK(\"x\")");
}

TEST(Gradebook, FormatsAreNamedAsTheOptionTakesThem) {
    EXPECT_EQ(gradebookFormatNamed("moodle"), GradebookFormat::Moodle);
    EXPECT_EQ(gradebookFormatNamed("canvas"), GradebookFormat::Canvas);
    EXPECT_EQ(gradebookFormatNamed("csv"), GradebookFormat::Csv);
    // Names are matched by exact case, and an unknown one gives no value instead of a default
    // format.
    EXPECT_EQ(gradebookFormatNamed("Moodle"), std::nullopt);
}

}  // namespace
