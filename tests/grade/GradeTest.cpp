// The whole grader on a folder of submissions: right, wrong, broken and
// hostile ones, each with the exact row it must get.
#include "ArchiveWriter.h"
#include "Files.h"
#include "KitVersionCheck.h"
#include "PageText.h"
#include "RunProgram.h"
#include "Submissions.h"
#include "TemporaryFolder.h"

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the grader as a separate program and compares its table, JSON, error stream and exit status
// with literal text. folderCases() pairs the members of an archive with the row it must get;
// SetUpTestSuite makes the archives, fixes their times and grades the folder once. The GradeTest
// tests then read that stored run and its two output files, completing the expected rows through
// withDigest. The GradeCommandTest tests share none of this: they start the grader themselves, on
// a small folder of their own or on arguments alone.
const std::string header =
    "archive,sha256,signature,build,test1,test2,test3,test4,passed,notes,handed_in,late,student,"
    "matched,mark\r\n";

// Every archive arrived at 2025-06-12T09:00:00Z, and the grader runs in UTC.
constexpr std::time_t arrival = 1749718800;
// The same instant as `arrival`, so the two change together. The text has offset +00:00 only while
// the grader runs with TZ=UTC.
const std::string arrivalText = "2025-06-12T09:00:00+00:00";

// The archive's digest as sha256sum gives it: the examinee's receipt.
std::string sha256sumOf(const fs::path& archive) {
    ProgramResult sum = runProgram({"sha256sum", archive.string()});
    EXPECT_EQ(sum.exitCode, 0) << sum.err;
    // sha256sum prints the digest, blanks and the file's name, so the text before the first blank
    // is the digest. A failed run is recorded above but does not stop the caller, which then gets
    // whatever was printed.
    return sum.out.substr(0, sum.out.find(' '));
}

// A row as written below, which leaves the digest out and ends with the
// notes, with the digest put in after the archive's name, and the columns
// after the notes: the arrival, no lateness and no student without a roster,
// and the mark, one point a test.
std::string withDigest(const std::string& row, const fs::path& archive) {
    // The first comma ends the archive's name only because no name used here holds a comma or
    // needs quotes.
    std::size_t nameEnd = row.find(',');
    // Field 7 is the count of passed tests while the digest is still out: archive 0, signature 1,
    // build 2, tests 3 to 6. The row is parsed, not split at commas, because a quoted signature
    // such as "Bruno Bassi, 100002" holds one.
    std::string passed = parseCsv(row + "\r\n").at(0).at(7);
    // For dario the row ends in "0," with empty notes; the next comma closes the notes, the
    // arrival follows, and four commas leave late, student and matched empty before the mark, 0.
    return row.substr(0, nameEnd) + "," + sha256sumOf(archive) + row.substr(nameEnd) + "," +
           arrivalText + ",,,," + passed;
}

// Hands the members in with the packager, as the examinee would; what the
// stand-in client was given to copy to the server lands as `archive`.
void handIn(const std::vector<Member>& members, const fs::path& archive) {
    TemporaryFolder examineeFolder;
    // The members are written to paths like build/ArchivioMusicale.cpp, and an ofstream makes no
    // folders.
    fs::create_directory(examineeFolder.path / "build");
    std::string signature;
    for (const auto& member : members) {
        // The signature is not written as a file: the packager gets it below as the output of a
        // printf command.
        if (member.path == "signature") {
            signature = member.content;
        } else {
            std::ofstream(examineeFolder.path / member.path, std::ios::binary) << member.content;
        }
    }
    // A single quote would end the quoted word in the printf command. A failed ASSERT here leaves
    // only handIn, so the suite's set-up goes on without this archive.
    ASSERT_EQ(signature.find('\''), std::string::npos) << "the signature is quoted for sh";
    std::ofstream(examineeFolder.path / "transfer") << RECORDING_CLIENT << "\n";
    std::string base = archive.filename().string();
    // The packager takes the name without its ending: "alice.tar.gz" has 12 characters, 7 are cut
    // and "alice" is left. A name shorter than the ending would wrap the position round and make
    // erase throw.
    base.erase(base.size() - std::string(".tar.gz").size());
    ProgramOptions options;
    options.workingDirectory = examineeFolder.path.string();
    // printf gets '%s' and the signature as separate words, so a percent sign or backslash in the
    // signature is not read as a format.
    ProgramResult packed =
        runProgram({SUBMIT_PROGRAM, "printf '%s' '" + signature + "'", base, "transfer"}, options);
    ASSERT_EQ(packed.exitCode, 0) << packed.err;
    ASSERT_TRUE(fs::is_regular_file(examineeFolder.path / "client-copy"));
    // copy_file throws when the target exists, so two packaged cases must not share an archive
    // name.
    fs::copy_file(examineeFolder.path / "client-copy", archive);
}

// One submission and what the grader must say of it.
struct Case {
    std::string description;
    // Ends in .tar.gz; handIn relies on that when it cuts the ending off.
    std::string archive;
    // Handed in with the packager, or written member by member when no
    // packager would make such an archive.
    bool packaged;
    std::vector<Member> members;
    // The expected CSV text from the archive's name to the notes, quotes included, without the
    // digest, the later columns or the line end; withDigest adds all but the line end.
    std::string row;
};

// The cases stand in the natural order of their archives' names, which is the order expected of
// the table. A new case must go in at its place; it also changes the total in the progress test
// and may move the fixed positions 0 and 4 that the JSON test uses.
std::vector<Case> folderCases() {
    std::vector<Member> changedHeader = submission(examinee("Correct"), "Carla \"CB\" Conti\n");
    // Relies on submission() giving the library header as its second member; the expected note
    // names build/ArchivioMusicale.h.
    changedHeader[1].content += "// mine\n";
    std::vector<Member> hostile = submission(examinee("Correct"), "Gina Galli\n");
    // The four extra members come before the good ones, so the row also shows that a refusal does
    // not stop the reading of what follows. The notes list the refusals in this same order.
    hostile.insert(hostile.begin(),
                   {{"../../escape.cpp", "int escaped;\n"},
                    {"/tmp/absolute.h", "x"},
                    {"build/passwd.h", "", Member::Type::SymbolicLink, "/etc/passwd"},
                    {"build/rsa", "PRIVATE KEY"}});
    // Rows are written as raw CSV: quotes inside a signature are doubled, as in carla's, and only
    // the first line of a signature appears, as in alice's.
    return {
        {"a right examinee passes every test", "alice.tar.gz", true,
         submission(examinee("Correct"), "Alice Bianchi 100001\nsecond line\n"),
         "alice.tar.gz,Alice Bianchi 100001,built,pass,pass,pass,pass,4,"},
        {"one wrong query", "bruno.tar.gz", true,
         submission(gradeExaminee("WrongOnEmpty2"), "Bruno Bassi, 100002\n"),
         "bruno.tar.gz,\"Bruno Bassi, 100002\",built,pass,fail,pass,pass,3,"},
        {"a changed header is replaced by the kit's and noted", "carla.tar.gz", true, changedHeader,
         "carla.tar.gz,\"Carla \"\"CB\"\" Conti\",built,pass,pass,pass,pass,4,build/"
         "ArchivioMusicale.h differs from the kit's; the kit's is used"},
        {"every query wrong", "dario.tar.gz", true,
         submission(examinee("AllWrong"), "Dario Dini\n"),
         "dario.tar.gz,Dario Dini,built,fail,fail,fail,fail,0,"},
        {"a source that does not compile", "elena.tar.gz", true,
         submission(gradeExaminee("DoesNotCompile"), "Elena Esposito\n"),
         "elena.tar.gz,Elena Esposito,compile error,not built,not built,not built,not built,0,"
         "compile error: build/ArchivioMusicale.cpp:4:44: error: expected ';' before '}' token"},
        {"a query never written", "fabio.tar.gz", true,
         submission(gradeExaminee("NoMetodo4"), "Fabio Ferri\n"),
         "fabio.tar.gz,Fabio Ferri,link error,not built,not built,not built,not built,0,link "
         "error: undefined reference to `ArchivioMusicale::metodo4()'"},
        {"a hostile archive is graded on what is safe to take", "gina.tar.gz", false, hostile,
         "gina.tar.gz,Gina Galli,built,pass,pass,pass,pass,4,refused ../../escape.cpp: path "
         "with ..; refused /tmp/absolute.h: absolute path; refused build/passwd.h: symbolic "
         "link; refused build/rsa: not a source file or the signature"},
        {"a crash costs one test", "hugo.tar.gz", true,
         submission(gradeExaminee("CrashesInTest2"), "Hugo Hoxha\n"),
         "hugo.tar.gz,Hugo Hoxha,built,pass,crash (SIGSEGV),pass,pass,3,"},
        {"an endless loop costs one test", "ivo.tar.gz", true,
         submission(gradeExaminee("LoopsInTest3"), "Ivo Izzo\n"),
         "ivo.tar.gz,Ivo Izzo,built,pass,pass,timeout,pass,3,"},
        {"a submission that tests the limits finds them all holding", "jana.tar.gz", true,
         submission(gradeExaminee("ProbesLimits"), "Jana Jovic\n"),
         "jana.tar.gz,Jana Jovic,built,pass,pass,pass,pass,4,"},
        // In byte order kevin10 would come first.
        {"no signature and no source",
         "kevin9.tar.gz",
         false,
         {{"build/Notes.h", "// nothing yet\n"}},
         "kevin9.tar.gz,,no source,not built,not built,not built,not built,0,no signature; no "
         "build/ArchivioMusicale.cpp"},
        {"an archive without members",
         "kevin10.tar.gz",
         false,
         {},
         "kevin10.tar.gz,,no source,not built,not built,not built,not built,0,empty archive"},
        {"a query that sleeps costs one test, stopped by the clock", "lara.tar.gz", true,
         submission(gradeExaminee("SleepsInTest4"), "Lara Lodi\n"),
         "lara.tar.gz,Lara Lodi,built,pass,pass,pass,timeout,3,\"test 4: stopped after 20 s on the "
         "clock, before it had used its 2 s of CPU time (it waits for something)\""},
    };
}

// The folder is made and graded once; every test reads the same results.
class GradeTest : public testing::Test {
  protected:
    // Runs once, before the first test of the suite. The order matters: all files are written,
    // then their times are set, then the folder is graded.
    static void SetUpTestSuite() {
        // Must come first, since submissions(), csvFile() and jsonFile() all read through this
        // pointer.
        scratch = new TemporaryFolder;
        fs::create_directory(submissions());
        for (const auto& current : folderCases()) {
            fs::path archive = submissions() / current.archive;
            if (current.packaged) {
                handIn(current.members, archive);
            } else {
                writeArchive(archive.string(), current.members);
            }
        }
        // Has an archive's name but plain text inside, so it must still get a row, corruptRow. The
        // notes.txt below has no such name and must get none.
        std::ofstream(submissions() / "zeno.tar.gz") << "this is not an archive\n";
        std::ofstream(submissions() / "notes.txt") << "not a submission\n";
        // Set in the test process, for the grader it starts to inherit. It stays set afterwards,
        // which the second run needs to print the same arrival times.
        setenv("TZ", "UTC", 1);
        // Done after the last write, because writing to a file would move its modification time
        // again. The pair holds the access time and the modification time.
        for (const auto& entry : fs::directory_iterator(submissions())) {
            struct timespec times[2] = {{arrival, 0}, {arrival, 0}};
            utimensat(AT_FDCWD, entry.path().c_str(), times, 0);
        }
        // The timeout of 2 is part of the expected text: lara's note speaks of "its 2 s of CPU
        // time".
        firstRun = new ProgramResult(
            runProgram({GRADE_PROGRAM, "--timeout", "2", "--jobs", "4", "--csv", csvFile().string(),
                        "--json", jsonFile().string(), submissions().string()}));
    }
    static void TearDownTestSuite() {
        delete firstRun;
        delete scratch;
    }

    static fs::path submissions() { return scratch->path / "submissions"; }
    // Both result files lie beside the folder of submissions, not in it, so a second run grades
    // the same folder and the listing of scratch can be checked exactly.
    static fs::path csvFile() { return scratch->path / "grades.csv"; }
    static fs::path jsonFile() { return scratch->path / "grades.json"; }

    // Static because googletest makes a new fixture object for each test. Both pointers are owned
    // by the suite, from SetUpTestSuite to TearDownTestSuite.
    static TemporaryFolder* scratch;
    static ProgramResult* firstRun;
};

TemporaryFolder* GradeTest::scratch = nullptr;
ProgramResult* GradeTest::firstRun = nullptr;

// In the form withDigest takes. It stands apart from folderCases() because its file is written as
// plain text, not from members; its name sorts after all the others.
const std::string corruptRow =
    "zeno.tar.gz,,unreadable archive,not built,not built,not built,not built,0,corrupt archive: "
    "Unrecognized archive format";

TEST_F(GradeTest, EveryArchiveGetsItsRowInTheNaturalOrderOfNames) {
    EXPECT_EQ(firstRun->exitCode, 0) << firstRun->err;
    // With --csv the table goes to the file, so standard output stays empty.
    EXPECT_EQ(firstRun->out, "");
    std::vector<std::string> rows;
    for (const auto& current : folderCases())
        rows.push_back(withDigest(current.row, submissions() / current.archive));
    std::string expected = header;
    for (const auto& row : rows) expected += row + "\r\n";
    expected += withDigest(corruptRow, submissions() / "zeno.tar.gz") + "\r\n";
    std::string table = readFile(csvFile());
    EXPECT_EQ(table, expected);
    // The comparison of the whole table is the real check, covering order, extra rows and line
    // ends. Only when it fails does the loop look for each row alone, so that the traces name the
    // cases that differ.
    if (table == expected) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(folderCases()[i].description);
        EXPECT_NE(table.find(rows[i] + "\r\n"), std::string::npos) << table;
    }
}

TEST_F(GradeTest, ProgressGoesToTheErrorStream) {
    // Fourteen is the thirteen cases and zeno.tar.gz; notes.txt is not counted.
    EXPECT_NE(firstRun->err.find("[14/14] "), std::string::npos) << firstRun->err;
    // The number before ivo's name is left open, as four jobs need not finish in a fixed order.
    EXPECT_NE(firstRun->err.find("] ivo.tar.gz: built, 3 passed\n"), std::string::npos);
}

TEST_F(GradeTest, JsonHoldsTheSameGradesAndTheCompilerMessages) {
    nlohmann::json grades = nlohmann::json::parse(readFile(jsonFile()));
    ASSERT_EQ(grades.size(), folderCases().size() + 1);
    // The whole object is compared, so a missing or an extra key fails, while spacing and key
    // order do not count. The raw string is closed and reopened to put the digest in.
    EXPECT_EQ(grades[0], nlohmann::json::parse(R"({"archive": "alice.tar.gz",
        "sha256": ")" + sha256sumOf(submissions() / "alice.tar.gz") +
                                               R"(",
        "signature": "Alice Bianchi 100001", "build": "built",
        "tests": ["pass", "pass", "pass", "pass"], "passed": 4, "notes": [],
        "compilerMessages": "", "handedIn": "2025-06-12T09:00:00+00:00", "late": "",
        "mark": "4"})"));
    // Position 4 is elena's place in folderCases().
    const nlohmann::json& elena = grades[4];
    EXPECT_EQ(elena["archive"], "elena.tar.gz");
    EXPECT_EQ(elena["signature"], "Elena Esposito");
    EXPECT_EQ(elena["build"], "compile error");
    // The row's note holds only the first error; the JSON must also keep the source line the
    // compiler quotes under it.
    EXPECT_NE(elena["compilerMessages"].get<std::string>().find(
                  "    4 | int ArchivioMusicale::metodo1() { return -1 }\n"),
              std::string::npos);
}

// Uses three jobs instead of four and writes the table to standard output, so neither the number
// of jobs nor the destination may change a byte. The timeout must stay 2, since lara's note names
// it.
TEST_F(GradeTest, ASecondRunGivesTheSameResults) {
    ProgramResult again =
        runProgram({GRADE_PROGRAM, "--timeout", "2", "--jobs", "3", submissions().string()});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, readFile(csvFile()));
}

TEST_F(GradeTest, NothingOfASubmissionLandsOutsideTheGrader) {
    std::vector<fs::path> files{fs::directory_iterator(scratch->path), fs::directory_iterator()};
    // A directory is listed in no set order; sorted, the names match the expected list.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<fs::path>{csvFile(), jsonFile(), submissions()}));
    // Where ../../escape.cpp from gina's archive would land if it were followed from the folder of
    // submissions.
    EXPECT_FALSE(fs::exists(scratch->path.parent_path() / "escape.cpp"));
}

TEST(GradeCommandTest, AnEmptyFolderGivesTheHeaderAlone) {
    TemporaryFolder empty;
    ProgramResult result = runProgram({GRADE_PROGRAM, empty.path.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, header);
}

// The packager lets a student name an archive with any byte but '/' and NUL:
// on the error stream such a name stays on its one line, its controls shown.
TEST(GradeCommandTest, AnArchivesNameReachesTheErrorStreamOnItsOneLine) {
    TemporaryFolder folder;
    // Holds terminal control sequences, a line break followed by what looks like a progress line,
    // and the lone byte 0x9b. It still ends in .tar.gz, so it is graded.
    std::string name = "\x1b]0;owned\x07\x1b[2J\nforged.tar.gz: built, 4 passed\n\x9b.tar.gz";
    writeArchive((folder.path / name).string(), {});
    ProgramResult result = runProgram({GRADE_PROGRAM, folder.path.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The doubled backslashes stand for visible text: a line break in the name comes out as a
    // backslash and an n. The real verdict, "no source, 0 passed", comes from the archive having
    // no members.
    EXPECT_EQ(result.err,
              "[1/1] \\x1b]0;owned\\x07\\x1b[2J\\nforged.tar.gz: built, 4 passed\\n\\x9b.tar.gz: "
              "no source, 0 passed\n");
}

TEST(GradeCommandTest, HelpListsEveryOptionOnStandardOutput) {
    ProgramResult result = runProgram({GRADE_PROGRAM, "--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_NE(result.out.find("Usage: grade [OPTIONS] DIR\n"), std::string::npos) << result.out;
    for (const char* option :
         {"-h,--help", "--version", "--timeout S", "--jobs N", "--csv FILE", "--json FILE",
          "--report FILE", "--feedback DIR", "--feedback-seconds S", "--kit DIR", "--first-id ID",
          "--id-wait S"}) {
        // The blanks on both sides make the match cover the whole option with its value name, not
        // the start of a longer one.
        EXPECT_NE(result.out.find(std::string("  ") + option + " "), std::string::npos) << option;
    }
    EXPECT_NE(result.out.find("(default 10)\n"), std::string::npos);
    EXPECT_NE(result.out.find("(default 30)\n"), std::string::npos);
}

TEST(GradeCommandTest, VersionIsTheKitsVersion) {
    ProgramResult result = runProgram({GRADE_PROGRAM, "--version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    // Stops the test here, because back() on an empty string is undefined.
    ASSERT_FALSE(result.out.empty());
    EXPECT_EQ(result.out.back(), '\n');
    std::string version = result.out.substr(0, result.out.size() - 1);
    EXPECT_TRUE(isTheKitsVersion(version)) << version;
}

TEST(GradeCommandTest, MisuseIsReportedWithoutResults) {
    struct Misuse {
        std::string description;
        std::vector<std::string> arguments;
        int exitCode;
        std::string errorStart;
    };
    const std::string advice = "\nRun grade --help to see every option.\n";
    TemporaryFolder folder;
    std::ofstream(folder.path / "s1.tar.gz") << "not a folder";
    // Misuse of the command line exits with 2 and ends in the advice; an incomplete kit exits with
    // 1 and has no advice. The case with both a missing folder and a bad --csv path fixes which is
    // reported first.
    const std::vector<Misuse> cases = {
        {"no folder", {}, 2, "grade: DIR is required" + advice},
        {"an unknown option",
         {"--fast", "x"},
         2,
         "grade: The following argument was not expected: --fast" + advice},
        {"a bad timeout",
         {"--timeout", "0", "x"},
         2,
         "grade: --timeout: 0 is not a whole number of seconds from 1 to 3600" + advice},
        {"jobs that are no number",
         {"--jobs", "many", "x"},
         2,
         "grade: --jobs: many is not a whole number from 1 to 64" + advice},
        {"a file option without its file",
         {"x", "--json"},
         2,
         "grade: --json: 1 required FILE missing" + advice},
        {"a missing folder",
         {(folder.path / "missing").string()},
         2,
         "grade: the folder of submissions " + (folder.path / "missing").string() +
             " does not exist" + advice},
        {"an archive for the folder",
         {(folder.path / "s1.tar.gz").string()},
         2,
         "grade: the folder of submissions " + (folder.path / "s1.tar.gz").string() +
             " is not a folder" + advice},
        {"a missing folder before the result paths",
         {"--csv", (folder.path / "missing" / "g.csv").string(),
          (folder.path / "missing").string()},
         2,
         "grade: the folder of submissions " + (folder.path / "missing").string() +
             " does not exist" + advice},
        {"a table for a folder that does not exist, before any grading",
         {"--csv", (folder.path / "missing" / "g.csv").string(), folder.path.string()},
         2,
         "grade: --csv " + (folder.path / "missing" / "g.csv").string() + ": its folder " +
             (folder.path / "missing").string() + " does not exist" + advice},
        {"a kit without its library",
         {"--kit", folder.path.string(), folder.path.string()},
         1,
         "grade: the kit has no " + (folder.path / "build/ArchivioMusicale.h").string() + "\n"},
        {"a comparison without the kit's template",
         {"--similarity", (folder.path / "similar.html").string(), "--kit", folder.path.string(),
          folder.path.string()},
         1,
         "grade: the kit has no " + (folder.path / "build/ArchivioMusicale.cpp").string() + "\n"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        std::vector<std::string> argv{GRADE_PROGRAM};
        argv.insert(argv.end(), current.arguments.begin(), current.arguments.end());
        ProgramResult result = runProgram(argv);
        EXPECT_EQ(result.exitCode, current.exitCode);
        EXPECT_EQ(result.out, "");
        // A grader of another build on this machine may hold the lock first.
        std::string err = result.err;
        // The line is removed only when it opens the error stream, so the comparison below starts
        // at the grader's own message.
        const std::string waiting = "grade: waiting for another grader to finish\n";
        if (err.rfind(waiting, 0) == 0) err.erase(0, waiting.size());
        // Only the start is compared, so more text may follow; a message shorter than expected
        // still fails.
        EXPECT_EQ(err.substr(0, current.errorStart.size()), current.errorStart);
    }
}

// A mistyped folder of submissions is refused before the feedback folder is
// made.
TEST(GradeCommandTest, AMissingFolderMakesNothing) {
    TemporaryFolder folder;
    ProgramResult result =
        runProgram({GRADE_PROGRAM, "--feedback", (folder.path / "pages").string(),
                    (folder.path / "missing").string()});
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_FALSE(fs::exists(folder.path / "pages"));
}

}  // namespace
