// Hostile sources parsed by out/similarity, run as root and as an ordinary
// user: a file the source names is never opened and nothing of it reaches the
// figures or the error stream, __has_include learns nothing of the machine,
// and a source that exhausts the parser's memory costs only its own
// comparison.
#include "Files.h"
#include "PageText.h"
#include "Readable.h"
#include "RunProgram.h"
#include "TemporaryFolder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The ordinary user of the second run, as root runs it.
constexpr uid_t examinerId = 60090;

// SetUpTestSuite writes this text into marker.h as a string literal. Finding it in either stream
// of the program would prove that the header was read and passed on, for instance by a diagnostic
// that quotes the line.
const std::string secretText = "the examiner's secret 7093";

// Watches a folder for any of its files being opened.
class OpenWatch {
  public:
    // The watch is set on the folder, and inotify then reports events on the files directly inside
    // it. Only what happens after this call is seen, so the marker must be written before and the
    // program started after.
    explicit OpenWatch(const fs::path& folder) : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Both failures throw, because a watch that was never set would report no open and the
        // test would pass without having checked anything.
        if (fd < 0 || inotify_add_watch(fd, folder.c_str(), IN_OPEN | IN_ACCESS) < 0) {
            throw std::runtime_error("inotify failed");
        }
    }
    ~OpenWatch() { close(fd); }
    // A copy would hold the same descriptor, and the two destructors would close it twice.
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // inotify queues its events until they are read, so an open made while the program ran still
    // makes the descriptor readable after it has ended. A mere stat raises neither event, which is
    // why probe.cpp tests __has_include by another way.
    bool sawOpen() const { return readableWithin(fd, std::chrono::milliseconds(200)); }

  private:
    int fd;
};

// The probe contains this body and unseenBody under the two branches of one #if, so the body it
// matches tells which branch the parser took. The two must therefore stay clearly different: this
// one keeps a maximum of tripled prices, the other collects kinds and returns the first.
const std::string seenBody =
    "int ArchivioMusicale::metodo1() {\n    int most = 0;\n    for (const auto& a : content)\n"
    "        if (a.getPrezzo() * 3 > most) most = a.getPrezzo() * 3;\n    return most;\n}\n";
const std::string unseenBody =
    "int ArchivioMusicale::metodo1() {\n    std::vector<int> kinds;\n"
    "    for (const auto& a : content) kinds.push_back(a.getTipo() + 7);\n"
    "    return kinds.empty() ? -1 : kinds.front();\n}\n";

// The class: two students who copied, a probe of what the parser can see,
// the two answers the probe can take, and the hostile ones.
std::map<std::string, std::string> sources(const fs::path& marker) {
    const std::string head = "#include \"ArchivioMusicale.h\"\n#include <vector>\n";
    // In the bomb, A doubles its argument and each further macro applies the one before it four
    // times: B gives 16 copies, C 16^4 = 65,536 and D 65,536^4 = 2^64 copies of +1. marker.cpp
    // names SecretMarker, which only the marker header declares.
    return {
        {"right.cpp", readFile(FIXTURES "/maps.cpp")},
        {"copy.cpp", readFile(FIXTURES "/maps-light.cpp")},
        {"seen.cpp", head + seenBody},
        {"unseen.cpp", head + unseenBody},
        {"probe.cpp", head + "#if __has_include(\"/etc/passwd\") || __has_include(\"" +
                          marker.string() + "\")\n" + seenBody + "#else\n" + unseenBody +
                          "#endif\n"},
        {"marker.cpp",
         head + "#include \"" + marker.string() +
             "\"\nint ArchivioMusicale::metodo2() { return SecretMarker{}.value; }\n"},
        {"shadow.cpp", head + "#include \"/etc/shadow\"\n" + unseenBody},
        {"bomb.cpp", head +
                         "#define A(x) x x\n#define B(x) A(A(A(A(x))))\n"
                         "#define C(x) B(B(B(B(x))))\n#define D(x) C(C(C(C(x))))\n"
                         "int v = 0 D(+1);\n" +
                         seenBody},
    };
}

struct ComparedClass {
    ProgramResult result;
    bool markerOpened = false;
    // The rows by "a + b", file names alone.
    std::map<std::string, std::vector<std::string>> rows;
};

class ParseWallsTest : public testing::TestWithParam<bool> {
  protected:
    // The folders and files are opened to every user, so that in the ordinary user's run a file
    // left unopened cannot be put down to its permissions. The class is written once and serves
    // both runs.
    static void SetUpTestSuite() {
        scratch = new TemporaryFolder;
        fs::permissions(scratch->path, fs::perms(0755));
        fs::create_directory(scratch->path / "secret");
        fs::permissions(scratch->path / "secret", fs::perms(0755));
        std::ofstream(scratch->path / "secret" / "marker.h")
            << "struct SecretMarker { int value = 7093; };\nconst char* secret = \"" << secretText
            << "\";\n";
        fs::permissions(scratch->path / "secret" / "marker.h", fs::perms(0644));
        fs::create_directory(scratch->path / "class");
        fs::permissions(scratch->path / "class", fs::perms(0755));
        for (const auto& [name, text] : sources(scratch->path / "secret" / "marker.h")) {
            std::ofstream(scratch->path / "class" / name) << text;
            fs::permissions(scratch->path / "class" / name, fs::perms(0644));
        }
    }
    static void TearDownTestSuite() {
        delete scratch;
        scratch = nullptr;
    }

    static ComparedClass compare(bool asExaminer) {
        std::vector<std::string> argv;
        if (asExaminer) {
            // setpriv changes the user and group, drops the supplementary groups that would
            // otherwise be kept from root, and then executes the command appended after these
            // arguments.
            argv = {"setpriv", "--reuid=" + std::to_string(examinerId),
                    "--regid=" + std::to_string(examinerId), "--clear-groups"};
        }
        std::vector<std::string> command = {SIMILARITY_PROGRAM,
                                            "--kit",
                                            KIT_SOURCE,
                                            "--template",
                                            KIT_SOURCE "/build/ArchivioMusicale.cpp",
                                            "--jobs",
                                            "4",
                                            (scratch->path / "class").string()};
        argv.insert(argv.end(), command.begin(), command.end());
        ComparedClass run;
        {
            // The watch lives just around the run: it starts once the marker is written, and it is
            // asked only after the program has ended.
            OpenWatch watch(scratch->path / "secret");
            run.result = runProgram(argv);
            run.markerOpened = watch.sawOpen();
        }
        std::vector<std::vector<std::string>> table = parseCsv(run.result.out);
        // Row 0 holds the column titles. An empty table skips the loop and leaves no rows, which
        // the count of 28 then catches.
        for (std::size_t i = 1; i < table.size(); ++i) {
            std::string a = fs::path(table[i][0]).filename().string();
            std::string b = fs::path(table[i][1]).filename().string();
            run.rows[a + " + " + b] = table[i];
        }
        return run;
    }

    static TemporaryFolder* scratch;
};

// A static member that is neither const nor inline needs this definition outside its class.
TemporaryFolder* ParseWallsTest::scratch = nullptr;

TEST_P(ParseWallsTest, HostileSourcesLearnNothingAndCostOnlyThemselves) {
    bool asExaminer = GetParam();
    if (asExaminer && geteuid() != 0) GTEST_SKIP() << "only root can run the test as another user";
    ComparedClass run = compare(asExaminer);
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_FALSE(run.markerOpened);
    EXPECT_EQ(run.result.out.find(secretText), std::string::npos);
    EXPECT_EQ(run.result.err.find(secretText), std::string::npos);
    // Only the bomb goes uncompared.
    EXPECT_NE(run.result.err.find("bomb.cpp: the parser"), std::string::npos) << run.result.err;
    // The search starts after the first mention of bomb.cpp, so a prefix standing before that name
    // is not counted, while a further message after it is.
    EXPECT_EQ(run.result.err.find("similarity:", run.result.err.find("bomb.cpp") + 1),
              std::string::npos)
        << run.result.err;
    // 8 sources, 28 pairs.
    EXPECT_EQ(run.rows.size(), 28u);
    // The row is asserted to exist first, because operator[] on the map would insert an empty row
    // and reading its column 2 would run past the end.
    ASSERT_EQ(run.rows.count("copy.cpp + right.cpp"), 1u);
    EXPECT_EQ(run.rows["copy.cpp + right.cpp"][2], "100");
    // The probe took the branch of a machine without /etc/passwd or the
    // marker: the parser saw neither.
    ASSERT_EQ(run.rows.count("probe.cpp + unseen.cpp"), 1u);
    ASSERT_EQ(run.rows.count("probe.cpp + seen.cpp"), 1u);
    EXPECT_EQ(run.rows["probe.cpp + unseen.cpp"][3], "100");
    // This is the other half of the proof: were the probe at 100 with both bodies, its match with
    // unseen.cpp would say nothing about the branch taken.
    EXPECT_LT(std::stoi(run.rows["probe.cpp + seen.cpp"][3]), 100);
    // The bomb ends with seen.cpp's own query, yet the pair scores 0, since no query is taken from
    // a source whose parse failed.
    EXPECT_EQ(run.rows["bomb.cpp + seen.cpp"][2], "0");
}

INSTANTIATE_TEST_SUITE_P(Users, ParseWallsTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& user) {
                             return user.param ? std::string("AsAnOrdinaryUser")
                                               : std::string("AsTheUserRunningTheTests");
                         });

}  // namespace
