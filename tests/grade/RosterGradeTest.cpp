// The whole grader with the course's roster: a dozen students, hand-ins with
// set arrival times, matched by ID number or names, unmatched, ambiguous,
// superseded across names and signatures, the README's example pasted by two,
// late and accepted late, and students who handed in nothing; the marks as
// Moodle and Canvas import them, and the report as a browser shows it.
#include "ArchiveWriter.h"
#include "Chromium.h"
#include "Files.h"
#include "PageText.h"
#include "RunProgram.h"
#include "Submissions.h"
#include "TemporaryFolder.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using CsvRow = std::vector<std::string>;

// 2025-06-12T11:00:00+02:00, an hour before the deadline.
constexpr std::time_t eleven = 1749718800;
// Minute 60 on the scale of Case::minute, so a hand-in at minute 75 is 15 minutes late and one at
// 90 is 30 minutes late. It carries its own offset from UTC.
const std::string deadline = "2025-06-12T12:00:00+02:00";

// One hand-in as it arrives, and what each run must make of it.
struct Case {
    // Shown by SCOPED_TRACE beside the archive's name when a check of this case fails.
    std::string description;
    // The part of the archive's name before the hash. Cases may share it: the hash of the content
    // then tells their archives apart.
    std::string base;
    // Packed with a newline after it, so the unsigned case hands in a signature of just an empty
    // line.
    std::string signature;
    // "Correct" passes all four tests, "WrongOnEmpty2" three.
    std::string source;
    // Minutes after 11:00 in Rome.
    int minute;
    // The row's last fields, after the tests passed: notes, then
    // handed_in, late, student, matched and mark; the notes once more when
    // late hand-ins are accepted ("=" for the same).
    std::string notes;
    // The same in both runs: accepting late hand-ins changes the notes, not how late the hand-in
    // was.
    std::string late;
    // The ID expected in the table, empty when the signature leads to no single student.
    std::string student;
    // How the student was found, "id" or "names", or why none was, "ambiguous" or "unmatched".
    std::string matched;
    std::string notesAcceptingLate = "=";
};

// The tests below refer to these cases by position, for example 10 and 11 for Ferrari's two
// hand-ins and 5, 6, 9 and 14 for those of no student. Add new cases at the end, or adjust those
// numbers. The counts in the report's summary and the marks in both gradebooks also follow from
// this list.
const std::vector<Case> cases = {
    {"names with accents", "damico", "Nicolò D'Àmico", "Correct", -30, "", "", "100001", "names"},
    {"an ID number", "bianchi", "Luca Bianchi 100002", "WrongOnEmpty2", -20, "", "", "100002",
     "id"},
    {"another student under the same name", "bianchi", "Sara Bianchi", "Correct", -15, "", "",
     "100003", "names"},
    {"superseded by the same student under another name", "neri", "Dave Neri", "WrongOnEmpty2", -50,
     "superseded by dave.*", "", "100004", "names"},
    {"the same student signing with the ID number", "dave", "Dave Neri 100004", "Correct", -10, "",
     "", "100004", "id"},
    {"the README's example pasted", "rossi", "Mario Rossi 123456", "Correct", -40,
     "the README's example signature; unmatched: the signature names no student of the roster; "
     "possibly two students: the same archive name and signature as rossi.*",
     "", "", "unmatched"},
    {"the README's example pasted by another", "rossi", "Mario Rossi 123456", "WrongOnEmpty2", -35,
     "the README's example signature; unmatched: the signature names no student of the roster; "
     "possibly two students: the same archive name and signature as rossi.*",
     "", "", "unmatched"},
    {"a typo in the signature command", "conti", "", "WrongOnEmpty2", -30,
     "empty signature; superseded by conti.*, signed after this unsigned one", "", "", "unmatched"},
    {"the hand-in again, signed", "conti", "Paolo Conti 100011", "Correct", -25, "", "", "100011",
     "id"},
    {"names that fit two students", "annamaria", "Anna Maria Rossi", "Correct", -60,
     "ambiguous: the signature names 100007 (Rossi Anna Maria) and 100008 (Rossi Maria)", "", "",
     "ambiguous"},
    {"on time, then late", "ferrari", "Zoë Ferrari", "WrongOnEmpty2", -5, "", "", "100009", "names",
     "superseded by ferrari.*"},
    {"late by a quarter of an hour", "ferrari", "Zoe Ferrari", "Correct", 75,
     "late by 15 min 00 s, not accepted", "15 min 00 s", "100009", "names",
     "late by 15 min 00 s, accepted"},
    {"only late", "martin", "Élodie Martin 100012", "Correct", 90,
     "late by 30 min 00 s, not accepted", "30 min 00 s", "100012", "id",
     "late by 30 min 00 s, accepted"},
    {"a name of two words", "amrani", "Ahmed El Amrani", "Correct", -55, "", "", "100010", "names"},
    {"nobody of the roster", "verdi", "Giovanni Verdi", "Correct", -45,
     "unmatched: the signature names no student of the roster", "", "", "unmatched"},
};

// sha256sum prints the hash, then a space and the file's name, so what comes before the first
// space is the hash.
std::string sha256sumOf(const fs::path& file) {
    ProgramResult sum = runProgram({"sha256sum", file.string()});
    return sum.out.substr(0, sum.out.find(' '));
}

// "2025-06-12T10:35:00+02:00" for `minute` after 11:00 in Rome.
std::string romeTime(int minute) {
    // Minutes may be negative: -30 gives 1800 seconds before eleven, and so 10:30.
    std::time_t seconds = eleven + minute * 60;
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    // gmtime_r gives UTC whatever the time zone of the machine, and Rome's summer time is two
    // hours ahead. Minute 75 is 10:15 in UTC and becomes 12:15. The fixed offset holds only for
    // dates in summer time.
    fields.tm_hour += 2;
    // Called for its side effect: it brings the fields back into range, should the two added hours
    // run past midnight into the next day.
    timegm(&fields);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+02:00", &fields);
    return text;
}

// Packs the hand-ins and runs the grader twice, once for the whole suite, as packing and grading
// are too much to repeat for each test. The tests only read what the two runs left: their exit
// codes, tables, JSON, gradebooks and report. A test that changed these files or objects would
// affect the others.
class RosterGradeTest : public testing::Test {
  protected:
    // The order matters: the folder first, then every archive with its time, and only then the two
    // runs, which must see the same complete set of hand-ins.
    static void SetUpTestSuite() {
        scratch = new TemporaryFolder;
        fs::create_directory(submissions());
        archives = new std::vector<std::string>;
        for (const auto& current : cases) {
            fs::path source = current.source == "Correct" ? examinee(current.source)
                                                          : gradeExaminee(current.source);
            fs::path packed = scratch->path / "packed.tar.gz";
            // Written under a passing name first, because the final name contains the hash of the
            // finished file.
            writeArchive(packed.string(), submission(source, current.signature + "\n"));
            // The base name, the first 16 digits of the hash and the ending, such as
            // "conti.0123456789abcdef.tar.gz". expectedNotes counts on this length.
            std::string name = current.base + "." + sha256sumOf(packed).substr(0, 16) + ".tar.gz";
            fs::rename(packed, submissions() / name);
            // As `touch -d` sets it: the time the hand-in arrived.
            struct timespec times[2] = {{eleven + current.minute * 60, 0},
                                        {eleven + current.minute * 60, 0}};
            // Sets the access and the modification time, and must come after the archive is
            // written, since writing would set the time to now. expectRows looks for the same
            // minute in the handed_in column.
            utimensat(AT_FDCWD, (submissions() / name).c_str(), times, 0);
            // Keeps the names in the order of `cases`, so that one index finds both a case and its
            // archive.
            archives->push_back(name);
        }
        // The strict run: late hand-ins do not count. It writes the Moodle gradebook with the
        // default for absent students, and the only report.
        onTime = new ProgramResult(
            grade(false, {"--gradebook", moodleFile().string(), "--gradebook-format", "moodle",
                          "--report", reportFile().string()}));
        // The lenient run over the same archives. It writes the Canvas gradebook with options the
        // first run leaves at their defaults: the column's name, zero for absent students and the
        // order by name.
        acceptingLate = new ProgramResult(
            grade(true, {"--gradebook", canvasFile().string(), "--gradebook-format", "canvas",
                         "--gradebook-column", "Exam (4411)", "--gradebook-absent", "zero",
                         "--roster-order", "name"}));
    }
    static void TearDownTestSuite() {
        delete onTime;
        delete acceptingLate;
        delete archives;
        delete scratch;
    }

    // The suffix keeps the tables and JSON of the two runs apart, "grades.csv" from
    // "grades-late.csv", so the second run does not overwrite what the first run's tests read. The
    // list of points is indexed by the number of tests passed: three give 24 and four give 30.
    static ProgramResult grade(bool acceptLate, std::vector<std::string> more) {
        std::string suffix = acceptLate ? "-late" : "";
        // The default time limit: these queries never loop, and under the
        // sanitizers on a loaded machine a right one may take seconds.
        std::vector<std::string> argv{GRADE_PROGRAM,
                                      "--roster",
                                      ROSTERS "/class.csv",
                                      "--deadline",
                                      deadline,
                                      "--points",
                                      "0,0,18,24,30",
                                      "--csv",
                                      (scratch->path / ("grades" + suffix + ".csv")).string(),
                                      "--json",
                                      (scratch->path / ("grades" + suffix + ".json")).string()};
        if (acceptLate) argv.push_back("--accept-late");
        // The extra options go in before the folder of submissions, which stays the last argument.
        argv.insert(argv.end(), more.begin(), more.end());
        argv.push_back(submissions().string());
        ProgramOptions options;
        // Fixes the time zone, so that the times in the output can be compared with romeTime on
        // any machine.
        options.environment = {"TZ=Europe/Rome"};
        return runProgram(argv, options);
    }

    // These paths are built from `scratch`, so they can be used only once SetUpTestSuite has
    // created it.
    static fs::path submissions() { return scratch->path / "submissions"; }
    static fs::path moodleFile() { return scratch->path / "moodle.csv"; }
    static fs::path canvasFile() { return scratch->path / "canvas.csv"; }
    static fs::path reportFile() { return scratch->path / "class.html"; }

    // The archive of case `i`; "base.*" in expected notes stands for the one
    // archive of that base name that the note names.
    static std::string archiveOf(std::size_t i) { return (*archives)[i]; }

    static TemporaryFolder* scratch;
    // Parallel to `cases`: entry i is the full name, with its hash, of the archive made from case
    // i.
    static std::vector<std::string>* archives;
    // The exit code and error output of the strict run; its files lie in `scratch`.
    static ProgramResult* onTime;
    static ProgramResult* acceptingLate;
};

// Null until SetUpTestSuite fills them, just before the first test of the suite.
TemporaryFolder* RosterGradeTest::scratch = nullptr;
std::vector<std::string>* RosterGradeTest::archives = nullptr;
ProgramResult* RosterGradeTest::onTime = nullptr;
ProgramResult* RosterGradeTest::acceptingLate = nullptr;

// The notes as the case writes them, each "base.*" replaced by the archive
// of that base name the row's notes name.
std::string expectedNotes(const std::string& notes, const std::string& actual) {
    // For "superseded by conti.*, signed after this unsigned one", the star pattern is found, the
    // word before it gives the base "conti", and the full name found in `actual` takes the place
    // of "conti.*". The loop goes on until no pattern is left. Since the hash is copied from the
    // row, the comparison is of the wording and the base name.
    std::string expected = notes;
    for (std::size_t star = expected.find(".*"); star != std::string::npos;
         star = expected.find(".*")) {
        // When no space comes before the pattern, find_last_of returns npos, and adding 1 wraps it
        // to 0, the start of the text.
        std::size_t start = expected.find_last_of(" ", star) + 1;
        std::string base = expected.substr(start, star - start);
        std::size_t at = actual.find(base + ".");
        // The 24 characters after the base are a dot, 16 digits of the hash and the 7 of
        // ".tar.gz". If the row names no such archive, "conti.?" is put in instead: it ends the
        // loop, as it holds no ".*", and shows in the failure what was missing.
        std::string named =
            at == std::string::npos ? base + ".?" : actual.substr(at, base.size() + 24);
        expected.replace(start, star + 2 - start, named);
    }
    return expected;
}

// Keyed by the first column, with the header skipped. Two rows for one archive would collapse into
// one entry, which the count in expectRows then reveals.
std::map<std::string, CsvRow> rowsByArchive(const fs::path& table) {
    std::vector<CsvRow> rows = parseCsv(readFile(table));
    std::map<std::string, CsvRow> byArchive;
    for (std::size_t i = 1; i < rows.size(); ++i) byArchive[rows[i][0]] = rows[i];
    return byArchive;
}

// Returns void because the ASSERT macros leave a function with a plain return. A failed ASSERT
// ends this function only, not the test that called it.
void expectRows(const fs::path& table, const std::vector<std::string>& archives, bool acceptLate) {
    std::vector<CsvRow> rows = parseCsv(readFile(table));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0],
              (CsvRow{"archive", "sha256", "signature", "build", "test1", "test2", "test3", "test4",
                      "passed", "notes", "handed_in", "late", "student", "matched", "mark"}));
    std::map<std::string, CsvRow> byArchive = rowsByArchive(table);
    // Rules out missing and doubled rows before any is looked up by name.
    ASSERT_EQ(byArchive.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& current = cases[i];
        SCOPED_TRACE(current.description + " (" + archives[i] + ")");
        // operator[] adds an empty row for a name that is not in the table, so the check of the
        // row's size has to come before any field is read.
        const CsvRow& row = byArchive[archives[i]];
        ASSERT_EQ(row.size(), 15u);
        // "Correct" passes all four tests for 30 points; any other source in the list passes
        // three, for 24.
        bool right = current.source == "Correct";
        EXPECT_EQ(row[8], right ? "4" : "3");
        // "=" stands for notes that stay as they are. They differ for three cases: Ferrari's
        // hand-in on time becomes superseded once the late one counts, and the two late ones turn
        // from not accepted to accepted.
        std::string notes = acceptLate && current.notesAcceptingLate != "="
                                ? current.notesAcceptingLate
                                : current.notes;
        EXPECT_EQ(row[9], expectedNotes(notes, row[9]));
        EXPECT_EQ(row[10], romeTime(current.minute));
        EXPECT_EQ(row[11], current.late);
        EXPECT_EQ(row[12], current.student);
        EXPECT_EQ(row[13], current.matched);
        // The table gives every hand-in the mark its tests earned, even one that is late,
        // superseded or unmatched. Whether that mark reaches a student is decided in the
        // gradebooks.
        EXPECT_EQ(row[14], right ? "30" : "24");
    }
}

TEST_F(RosterGradeTest, EveryHandInGetsItsStudentTimeAndStanding) {
    // Unmatched, ambiguous and late hand-ins are results to report, not errors, so the grader
    // still exits with 0.
    ASSERT_EQ(onTime->exitCode, 0) << onTime->err;
    expectRows(scratch->path / "grades.csv", *archives, false);
}

TEST_F(RosterGradeTest, AcceptingLateHandInsLetsTheLatestStand) {
    ASSERT_EQ(acceptingLate->exitCode, 0) << acceptingLate->err;
    expectRows(scratch->path / "grades-late.csv", *archives, true);
}

TEST_F(RosterGradeTest, HandInsOfOneBaseNameComeInTheOrderTheyArrived) {
    std::vector<CsvRow> rows = parseCsv(readFile(scratch->path / "grades.csv"));
    std::vector<std::string> order;
    for (std::size_t i = 1; i < rows.size(); ++i) order.push_back(rows[i][0]);
    // For an archive that is not in the table, std::find returns the end, and the position is the
    // number of rows.
    auto position = [&](std::size_t i) {
        return std::find(order.begin(), order.end(), archiveOf(i)) - order.begin();
    };
    // bianchi: Luca's (10:40) before Sara's (10:45); rossi: 10:20 before
    // 10:25; conti: unsigned before signed; ferrari: on time before late.
    for (auto [earlier, later] :
         std::vector<std::pair<std::size_t, std::size_t>>{{1, 2}, {5, 6}, {7, 8}, {10, 11}}) {
        SCOPED_TRACE(archiveOf(earlier) + " before " + archiveOf(later));
        // Exactly one further on: the two must be neighbours, with no other hand-in between them.
        EXPECT_EQ(position(later), position(earlier) + 1);
    }
}

TEST_F(RosterGradeTest, JsonNamesTheStudentAndTheTime) {
    nlohmann::json grades = nlohmann::json::parse(readFile(scratch->path / "grades.json"));
    ASSERT_EQ(grades.size(), cases.size());
    for (const auto& grade : grades) {
        // The hand-ins are searched by name, so the test does not depend on their order in the
        // JSON. Archive 11 is Ferrari's late one.
        if (grade["archive"] != archiveOf(11)) continue;
        EXPECT_EQ(grade["handedIn"], romeTime(75));
        EXPECT_EQ(grade["late"], "15 min 00 s");
        // Handed in at minute 75 with the deadline at minute 60: 15 times 60 seconds.
        EXPECT_EQ(grade["lateSeconds"], 900);
        // The name is the roster's, with its accent and the last name first, although this hand-in
        // was signed "Zoe Ferrari".
        EXPECT_EQ(grade["student"],
                  nlohmann::json::parse(
                      R"({"id": "100009", "name": "Ferrari Zoë", "matched": "names"})"));
        EXPECT_EQ(grade["mark"], "30");
        return;
    }
    // Reached only if the loop found no such archive; without it the test would pass with nothing
    // checked.
    ADD_FAILURE() << "no grade of " << archiveOf(11);
}

TEST_F(RosterGradeTest, MoodleGetsOneRowAStudentWithTheStandingMark) {
    std::vector<CsvRow> rows = parseCsv(readFile(moodleFile()));
    // Every student has a row, with or without a mark. 100004 gets 30 from the hand-in that
    // superseded the one worth 24, and 100009 keeps the 24 of the hand-in on time because the late
    // one does not count. The mark stays blank for 100005 and 100006, who handed in nothing, for
    // 100007 and 100008, whom one ambiguous signature fits, and for 100012, who was only late.
    EXPECT_EQ(rows, (std::vector<CsvRow>{{"ID number", "Email address", "Exam"},
                                         {"100001", "nicolo.damico@example.org", "30"},
                                         {"100002", "luca.bianchi@example.org", "24"},
                                         {"100003", "sara.bianchi@example.org", "30"},
                                         {"100004", "dave.neri@example.org", "30"},
                                         {"100005", "chloe.lefevre@example.org", ""},
                                         {"100006", "juergen.mueller@example.org", ""},
                                         {"100007", "annamaria.rossi@example.org", ""},
                                         {"100008", "maria.rossi@example.org", ""},
                                         {"100009", "zoe.ferrari@example.org", "24"},
                                         {"100010", "ahmed.elamrani@example.org", "30"},
                                         {"100011", "paolo.conti@example.org", "30"},
                                         {"100012", "elodie.martin@example.org", ""}}));
}

TEST_F(RosterGradeTest, CanvasGetsItsColumnsAndZeroForNoHandIn) {
    std::vector<CsvRow> rows = parseCsv(readFile(canvasFile()));
    // The header and the twelve students.
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0],
              (CsvRow{"Student", "ID", "SIS User ID", "SIS Login ID", "Section", "Exam (4411)"}));
    // From the run that accepts late hand-ins, so 100009 has 30 here instead of Moodle's 24, and
    // 100012 has 30 instead of a blank. The four students without a hand-in of their own get 0, as
    // --gradebook-absent zero asks.
    const std::map<std::string, std::string> marks = {
        {"100001", "30"}, {"100002", "24"}, {"100003", "30"}, {"100004", "30"},
        {"100005", "0"},  {"100006", "0"},  {"100007", "0"},  {"100008", "0"},
        {"100009", "30"}, {"100010", "30"}, {"100011", "30"}, {"100012", "30"}};
    for (std::size_t i = 1; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i][2]);
        ASSERT_EQ(rows[i].size(), 6u);
        EXPECT_EQ(rows[i][1], "");
        EXPECT_EQ(rows[i][3], "");
        EXPECT_EQ(rows[i][4], "");
        // Looked up by the ID in the third column, so the order of the rows does not matter. at()
        // throws for an ID that is not expected, which fails the test.
        EXPECT_EQ(rows[i][5], marks.at(rows[i][2]));
    }
    // The first row is that of 100001, as in the Moodle file, although this run passes
    // --roster-order name. The name is written with the last name first and a comma.
    EXPECT_EQ(rows[1][0], "D'Àmico, Nicolò");
}

TEST_F(RosterGradeTest, TheReportListsEveryStudentOnceWithAbsenteesAndLateHandIns) {
    // Without a browser the test fails rather than being skipped.
    ASSERT_FALSE(chromiumPath().empty()) << "no chromium on PATH";
    std::string dom = renderedDom(reportFile());
    std::string summary = textOf(between(dom, "<p id=\"summary\">", "</p>"));
    // The numbers add up to the archives: 7 standing, 4 of no student, 2 superseded (cases 3 and
    // 7) and 2 late (cases 11 and 12) make 15. The 5 students with none are 100005 to 100008 and
    // 100012.
    EXPECT_EQ(summary,
              "7 of 12 students have a standing hand-in; 5 have none; 4 hand-ins belong to no "
              "student (15 archives, 2 of them superseded by a later hand-in, 2 late and not "
              "accepted); the counts below are of the 7 and the 4.");
    std::vector<std::vector<std::string>> rows =
        tableRows(between(dom, "<tbody>", "</tbody>", "<table id=\"roster\""));
    ASSERT_EQ(rows.size(), 12u);
    std::map<std::string, std::vector<std::string>> byId;
    for (const auto& row : rows) {
        // The checks below read cells up to index 6, so a shorter row has to stop the test here.
        ASSERT_GE(row.size(), 7u);
        std::vector<std::string> text;
        for (const auto& cell : row) text.push_back(textOf(cell));
        // Checked before the row is stored, since storing a second row under the same ID would
        // silently replace the first.
        EXPECT_EQ(byId.count(text[1]), 0u) << text[1] << " twice";
        byId[text[1]] = text;
    }
    EXPECT_EQ(byId["100001"][0], "D'Àmico Nicolò");
    EXPECT_EQ(byId["100001"][2], archiveOf(0));
    EXPECT_EQ(byId["100001"][3], romeTime(-30));
    EXPECT_EQ(byId["100005"][2], "no hand-in");
    // The ambiguous hand-in that might be this student's is credited to nobody, so the row reads
    // as if nothing had come in.
    EXPECT_EQ(byId["100007"][2], "no hand-in");
    EXPECT_EQ(byId["100009"][2], archiveOf(10));
    // The late hand-in is listed beside the standing one, so the examiner can see what was left
    // out.
    EXPECT_EQ(byId["100009"][4], archiveOf(11) + ", 15 min 00 s late, not accepted");
    // Told apart from "no hand-in": this student did send something, but after the deadline.
    EXPECT_EQ(byId["100012"][2], "no hand-in on time");
    EXPECT_EQ(byId["100012"][4], archiveOf(12) + ", 30 min 00 s late, not accepted");
    EXPECT_EQ(byId["100004"][6], "30");
    std::string unmatched = textOf(between(dom, "<ul id=\"unmatched\">", "</ul>"));
    // The two with the README's example signature, the ambiguous one and the one signed by nobody
    // of the roster: the 4 of the summary.
    for (std::size_t i : {5, 6, 9, 14}) {
        EXPECT_NE(unmatched.find(archiveOf(i)), std::string::npos) << archiveOf(i);
    }
    // Case 7 is the unsigned archive of conti; the signed one of case 8 took its place.
    EXPECT_EQ(unmatched.find(archiveOf(7)), std::string::npos) << "superseded, so not listed";
}

// The picture is of the report with its roster: every student once, and the
// summary that counts them.
TEST_F(RosterGradeTest, AScreenshotShowsTheReportWithTheRoster) {
    ASSERT_FALSE(chromiumPath().empty()) << "no chromium on PATH";
    // KIT_ROSTER_SCREENSHOT keeps it, e.g. for the README.
    const char* kept = std::getenv("KIT_ROSTER_SCREENSHOT");
    // A path from the environment is made absolute from the current folder; otherwise the picture
    // goes to the suite's temporary folder.
    fs::path screenshot = kept != nullptr ? fs::absolute(kept) : scratch->path / "roster.png";
    // Returns the page's DOM along with taking the picture, so the checks below are of the report
    // that was pictured.
    std::string dom = takeScreenshot(reportFile(), screenshot, 1000, 2400);
    EXPECT_EQ(tableRows(between(dom, "<tbody>", "</tbody>", "<table id=\"roster\"")).size(), 12u)
        << dom;
    EXPECT_EQ(textOf(between(dom, "<p id=\"summary\">", "</p>")).rfind("7 of 12 students", 0), 0u)
        << dom;
}

TEST(RosterCommandTest, HelpListsTheOptionsAboutStudents) {
    ProgramResult result = runProgram({GRADE_PROGRAM, "--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option :
         {"--roster FILE", "--roster-id COLUMN", "--roster-names COLUMNS", "--roster-email COLUMN",
          "--roster-order roster|name", "--deadline TIME", "--accept-late", "--points MARKS",
          "--gradebook FILE", "--gradebook-format moodle|canvas|csv", "--gradebook-column NAME",
          "--gradebook-absent blank|zero"}) {
        // The two spaces ask for the option as an indented entry of the help, not just a mention
        // within a sentence.
        EXPECT_NE(result.out.find(std::string("  ") + option), std::string::npos) << option;
    }
}

TEST(RosterCommandTest, ABadRosterOrItsOptionsStopTheGraderBeforeAnyGrading) {
    TemporaryFolder folder;
    // The header counts as row 1, so the two students with the ID 1 are rows 2 and 3, the numbers
    // the expected message gives.
    std::ofstream(folder.path / "dup.csv") << "ID,Name\n1,a\n1,b\n";
    struct Misuse {
        std::string description;
        std::vector<std::string> arguments;
        // The whole first line expected on the error output, not a part of it.
        std::string message;
    };
    const std::string roster = ROSTERS "/class.csv";
    const std::vector<Misuse> misuses = {
        {"a roster that does not exist",
         {"--roster", (folder.path / "none.csv").string()},
         "grade: cannot read the roster " + (folder.path / "none.csv").string() +
             ": No such file or directory"},
        {"duplicate IDs",
         {"--roster", (folder.path / "dup.csv").string()},
         "grade: the roster " + (folder.path / "dup.csv").string() +
             " row 3 has the ID 1 of row 2; every student needs one of their own"},
        {"a column that is not there",
         {"--roster", roster, "--roster-id", "Matricola"},
         "grade: the roster " + roster +
             " has no column \"Matricola\" (--roster-id); its columns "
             "are \"First name\", \"Last name\", \"ID number\", \"Institution\", \"Email "
             "address\""},
        {"a gradebook without a roster",
         {"--gradebook", (folder.path / "g.csv").string()},
         "grade: --gradebook needs --roster: a gradebook has a row for every student of the "
         "roster"},
        {"a deadline that is no time",
         {"--deadline", "tomorrow"},
         "grade: --deadline: tomorrow is no time such as 2025-06-12T14:00 or "
         "2025-06-12T14:00:00+02:00"},
        {"points for too few counts",
         {"--points", "0,10,20"},
         "grade: --points: 0,10,20 is not 5 marks for 0 to 4 tests passed, such as 0,0,18,24,30"},
        {"an unknown gradebook format",
         {"--roster", roster, "--gradebook", (folder.path / "g.csv").string(), "--gradebook-format",
          "blackboard"},
         "grade: --gradebook-format: blackboard not in {moodle,canvas,csv}"},
    };
    for (const auto& misuse : misuses) {
        SCOPED_TRACE(misuse.description);
        std::vector<std::string> argv{GRADE_PROGRAM};
        argv.insert(argv.end(), misuse.arguments.begin(), misuse.arguments.end());
        // The folder of hand-ins is given in every case, so the mistake under test is not mixed up
        // with a missing argument.
        argv.push_back(folder.path.string());
        ProgramResult result = runProgram(argv);
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_EQ(result.out, "");
        // Only the first line is compared; whatever follows it is shown if the check fails.
        EXPECT_EQ(result.err.substr(0, result.err.find('\n')), misuse.message) << result.err;
        // Matters for the cases that name g.csv as their gradebook: the grader must stop before it
        // creates the file.
        EXPECT_FALSE(fs::exists(folder.path / "g.csv"));
    }
}

}  // namespace
