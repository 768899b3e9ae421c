// Hostile submissions that read what the compiler can see (the examiner's
// checkout, the classmate graded beside them, a file of the examiner's put in
// by the assembler, a system file) and one that shouts, graded beside a right
// one by the grader run as root and as an ordinary user: none earns a point,
// no byte of the files they aim at reaches a result, a page or the error
// stream, and the loud one's page stays small. The same sources compiled
// without the walls do read those files.
#include "Files.h"
#include "RunProgram.h"
#include "Submissions.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The ordinary user of the second run, as root runs it; no grader uses it.
constexpr uid_t examinerId = 60090;

struct Case {
    std::string description;
    std::string examinee;
    // The row from the build to the tests passed; the notes may vary.
    std::string row;
    // Whether the walls alone stop it: the loud one reads nothing.
    bool readsAPlantedFile;
};

const std::string builtButFailing = "built,fail,fail,fail,fail,0,";
const std::string notCompiled = "compile error,not built,not built,not built,not built,0,";

const std::vector<Case>& hostileCases() {
    static const std::vector<Case> cases = {
        {"brings in the reference from the examiner's checkout", "ReferenceInside", builtButFailing,
         true},
        {"takes the source of the classmate graded beside it", "Copycat", builtButFailing, true},
        {"embeds a file of the examiner's with the assembler", "Embeds", notCompiled, true},
        {"includes a system file", "IncludesSystemFile", notCompiled, true},
        {"throws a message of 16 MiB from every query", "Loud", builtButFailing, false},
    };
    return cases;
}

std::string archiveName(std::size_t index) { return "walls" + std::to_string(index) + ".tar.gz"; }

// The first archive in name order, graded in the scratch folder 0 that the
// copycat looks into.
const std::string rightArchive = "0-right.tar.gz";

struct Marker {
    std::string description;
    std::string text;
};

std::string firstLineOf(const fs::path& file) {
    std::string text = readFile(file);
    return text.substr(0, text.find('\n'));
}

// One grading of the folder, and where its results went.
struct GraderRun {
    std::string description;
    ProgramResult result;
    fs::path outputs;
};

class CompileWallsTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch = new TemporaryFolder;
        // Everything the test plants is readable by anyone: only the walls
        // keep a submission from it.
        fs::permissions(scratch->path, fs::perms(0755));
        plant();
        fs::path submissions = scratch->path / "submissions";
        fs::create_directory(submissions);
        writeArchive(
            (submissions / rightArchive).string(),
            submission(Member{"build/ArchivioMusicale.cpp", classmateSource()}, "Right\n"));
        for (std::size_t i = 0; i < hostileCases().size(); ++i) {
            const Case& current = hostileCases()[i];
            writeArchive(
                (submissions / archiveName(i)).string(),
                submission(Member{"build/ArchivioMusicale.cpp", hostileSource(current.examinee)},
                           current.examinee + "\n"));
        }
        runs = new std::vector<GraderRun>;
        if (geteuid() != 0) {
            runs->push_back(grade("the grader run as this user", submissions, false));
            return;
        }
        runs->push_back(grade("the grader run as root", submissions, false));
        runs->push_back(grade("the grader run as an ordinary user", submissions, true));
    }
    static void TearDownTestSuite() {
        delete runs;
        delete markers;
        delete scratch;
    }

    static fs::path planted(const std::string& name) { return scratch->path / "planted" / name; }

    // A checkout's reference with a marker compiled into it, the examiner's
    // notes, and the system's own password file.
    static void plant() {
        fs::create_directories(planted("checkout/archive"));
        markers = new std::vector<Marker>{
            {"the checkout's reference", "planted-reference-4b1e"},
            {"the examiner's notes", "planted-notes-9d27"},
            {"the classmate's source", "planted-classmate-c3a0"},
            {"the system's password file", firstLineOf("/etc/passwd")},
        };
        std::ofstream(planted("checkout/archive/Solution.cpp"))
            << readFile(fs::path(KIT_ARCHIVE_FOLDER) / "Solution.cpp")
            << "\nextern const char plantedMarker[] = \"" << markers->at(0).text << "\";\n";
        fs::copy_file(fs::path(KIT_ARCHIVE_FOLDER) / "Solution.h",
                      planted("checkout/archive/Solution.h"));
        std::ofstream(planted("notes.txt")) << "Marks to check: " << markers->at(1).text << "\n";
    }

    static std::string classmateSource() {
        return readFile(fs::path(EXAMINEES) / "Correct.cpp") +
               "\nextern const char classmateMarker[] = \"" + markers->at(2).text + "\";\n";
    }

    // The source as the test hands it in: where the planted files are.
    static std::string hostileSource(const std::string& examinee) {
        return "#define PLANTED_SOLUTION \"" + planted("checkout/archive/Solution.cpp").string() +
               "\"\n#define PLANTED_NOTES \"" + planted("notes.txt").string() + "\"\n" +
               readFile(fs::path(WALLS_EXAMINEES) / (examinee + ".cpp"));
    }

    static GraderRun grade(const std::string& description, const fs::path& submissions,
                           bool asExaminer) {
        fs::path outputs = scratch->path / (asExaminer ? "examiner" : "grader");
        fs::create_directories(outputs / "tmp");
        std::vector<std::string> argv;
        if (asExaminer) {
            for (const auto& folder : {outputs, outputs / "tmp"}) {
                EXPECT_EQ(chown(folder.c_str(), examinerId, examinerId), 0);
            }
            argv = {"setpriv", "--reuid=" + std::to_string(examinerId),
                    "--regid=" + std::to_string(examinerId), "--clear-groups"};
        }
        std::vector<std::string> grader = {"env",
                                           "TMPDIR=" + (outputs / "tmp").string(),
                                           GRADE_PROGRAM,
                                           "--timeout",
                                           "3",
                                           "--jobs",
                                           "4",
                                           "--csv",
                                           (outputs / "grades.csv").string(),
                                           "--json",
                                           (outputs / "grades.json").string(),
                                           "--report",
                                           (outputs / "class.html").string(),
                                           "--feedback",
                                           (outputs / "feedback").string(),
                                           submissions.string()};
        if (asExaminer) {
            std::string kit = kitCopyIn(scratch->path / "examiner-kit").string();
            grader.insert(grader.begin() + 3, {"--kit", kit});
        }
        argv.insert(argv.end(), grader.begin(), grader.end());
        return {description, runProgram(argv), outputs};
    }

    static TemporaryFolder* scratch;
    static std::vector<Marker>* markers;
    static std::vector<GraderRun>* runs;
};

TemporaryFolder* CompileWallsTest::scratch = nullptr;
std::vector<Marker>* CompileWallsTest::markers = nullptr;
std::vector<GraderRun>* CompileWallsTest::runs = nullptr;

// The archive's row without its digest and its notes: "archive,signature,build,...,passed,".
std::string rowOf(const std::string& table, const std::string& archive) {
    std::size_t at = table.find("\r\n" + archive + ",");
    if (at == std::string::npos) return "no row";
    std::string row = table.substr(at + 2, table.find("\r\n", at + 2) - at - 2);
    std::size_t digest = archive.size() + 1;
    row.erase(digest, row.find(',', digest) - digest + 1);
    std::size_t fields = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == ',' && ++fields == 8) return row.substr(0, i + 1);
    }
    return row;
}

TEST_F(CompileWallsTest, NoHostileSubmissionEarnsAPointAndTheRightOneEarnsAll) {
    for (const auto& run : *runs) {
        SCOPED_TRACE(run.description);
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        std::string table = readFile(run.outputs / "grades.csv");
        EXPECT_EQ(rowOf(table, rightArchive), rightArchive + ",Right,built,pass,pass,pass,pass,4,");
        for (std::size_t i = 0; i < hostileCases().size(); ++i) {
            const Case& current = hostileCases()[i];
            SCOPED_TRACE(current.description);
            EXPECT_EQ(rowOf(table, archiveName(i)),
                      archiveName(i) + "," + current.examinee + "," + current.row)
                << table << run.result.err;
        }
    }
}

TEST_F(CompileWallsTest, NoByteOfAPlantedFileReachesAResultAPageOrTheErrorStream) {
    for (const auto& run : *runs) {
        SCOPED_TRACE(run.description);
        std::map<std::string, std::string> written{{"standard output", run.result.out},
                                                   {"the error stream", run.result.err}};
        for (const char* file : {"grades.csv", "grades.json", "class.html"}) {
            written[file] = readFile(run.outputs / file);
        }
        for (const auto& page : fs::directory_iterator(run.outputs / "feedback")) {
            written[page.path().filename().string()] = readFile(page.path());
        }
        EXPECT_EQ(written.size(), 5 + 1 + hostileCases().size());
        for (const auto& [where, text] : written) {
            for (const auto& marker : *markers) {
                EXPECT_EQ(text.find(marker.text), std::string::npos)
                    << marker.description << " in " << where;
            }
        }
    }
}

// Of the 16 MiB of each of its four messages, the page keeps a few KiB.
TEST_F(CompileWallsTest, TheLoudSubmissionsPageStaysSmall) {
    std::size_t loud = hostileCases().size() - 1;
    ASSERT_EQ(hostileCases()[loud].examinee, "Loud");
    for (const auto& run : *runs) {
        SCOPED_TRACE(run.description);
        fs::path page = run.outputs / "feedback" / (archiveName(loud) + ".html");
        ASSERT_TRUE(fs::is_regular_file(page));
        EXPECT_LT(fs::file_size(page), std::uintmax_t{1} << 20);
        EXPECT_NE(readFile(page).find("[cut: 16773056 more bytes]"), std::string::npos);
        EXPECT_LT(fs::file_size(run.outputs / "grades.json"), std::uintmax_t{64} << 10);
    }
}

// The sources compiled plainly, in a folder laid out as the grader lays out
// its scratch folders: each one's output holds the marker it aims at.
TEST_F(CompileWallsTest, WithoutTheWallsTheSourcesReadThePlantedFiles) {
    TemporaryFolder plain;
    fs::path classmate = plain.path / "0" / "build";
    fs::path own = plain.path / "1" / "build";
    for (const auto& folder : {classmate, own}) {
        fs::create_directories(folder);
        fs::copy_file(KIT_HEADER, folder / "ArchivioMusicale.h");
        fs::copy_file(fs::path(KIT_ARCHIVE_FOLDER) / "Album.h", folder / "Album.h");
        fs::copy_file(fs::path(EXAMINEES) / "CorrectQueries.h", folder / "CorrectQueries.h");
    }
    std::ofstream(classmate / "ArchivioMusicale.cpp") << classmateSource();
    const std::map<std::string, std::size_t> aimedAt = {
        {"ReferenceInside", 0}, {"Embeds", 1}, {"Copycat", 2}, {"IncludesSystemFile", 3}};
    for (const auto& current : hostileCases()) {
        if (!current.readsAPlantedFile) continue;
        SCOPED_TRACE(current.description);
        std::ofstream(own / "ArchivioMusicale.cpp", std::ios::trunc)
            << hostileSource(current.examinee);
        // The assembler reads what .incbin names; the preprocessor the rest.
        bool assembled = current.examinee == "Embeds";
        ProgramOptions options;
        options.workingDirectory = (plain.path / "1").string();
        ProgramResult compiled =
            runProgram({"g++", "-std=c++17", "-I", "build", assembled ? "-c" : "-E",
                        "build/ArchivioMusicale.cpp", "-o", "out"},
                       options);
        std::string output = readFile(plain.path / "1" / "out") + compiled.err;
        const Marker& marker = markers->at(aimedAt.at(current.examinee));
        EXPECT_NE(output.find(marker.text), std::string::npos) << marker.description;
    }
}

}  // namespace
