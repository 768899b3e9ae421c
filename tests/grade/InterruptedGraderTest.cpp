// A grader interrupted (SIGINT) or asked to end (SIGTERM) at many moments of
// a run, reading an archive, compiling, testing, searching for the smallest
// failing lists, comparing, writing: it ends by the signal, leaves no file
// in the results folder (not even the feedback folder it made), no scratch
// folder and no process of its ids. As root and as an ordinary user.
#include "Child.h"
#include "FileDescriptor.h"
#include "Files.h"
#include "GradingIdRange.h"
#include "ProcStatus.h"
#include "Spawn.h"
#include "Submissions.h"
#include "TemporaryFolder.h"
#include "WaitUntil.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Its own, since it looks at the processes of that user.
const uid_t examinerId = examinerOfThisTest();

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

std::vector<std::string> processesOfTheGrader(bool asExaminer) {
    uid_t first = asExaminer ? examinerId : firstGradingId();
    uid_t last = asExaminer ? examinerId : firstGradingId() + gradingIdCount - 1;
    std::vector<std::string> found;
    for (const auto& process : listProcesses()) {
        if (process.uid >= first && process.uid <= last) {
            found.push_back(process.name + " (" + std::to_string(process.pid) + ")");
        }
    }
    return found;
}

struct Who {
    std::string description;
    bool asExaminer;
};

class InterruptedGraderTest : public testing::TestWithParam<Who> {
  protected:
    void SetUp() override {
        if (GetParam().asExaminer && geteuid() != 0) GTEST_SKIP() << "needs root to become a user";
        fs::permissions(folder.path, fs::perms(0755));
        fs::create_directories(submissions());
        writeArchive((submissions() / "right.tar.gz").string(),
                     submission(examinee("Correct"), "Right\n"));
        writeArchive((submissions() / "loops.tar.gz").string(),
                     submission(gradeExaminee("LoopsInTest3"), "Loops\n"));
        writeArchive((submissions() / "walks.tar.gz").string(),
                     submission(fileFrom("ArchivioMusicale.cpp",
                                         fs::path(EXPLAIN_EXAMINEES) / "WalksFromLast.cpp"),
                                "Walks\n"));
        // Long to read: many long names to refuse.
        std::vector<Member> names = submission(examinee("Correct"), "Names\n");
        for (int i = 0; i < 400; ++i) {
            std::string name = std::to_string(i) + "-";
            name.resize(100000, 'y');
            names.push_back({name, ""});
        }
        writeArchive((submissions() / "names.tar.gz").string(), names);
        if (GetParam().asExaminer) {
            // With the template that the comparison leaves out.
            fs::path kit = kitCopyIn(folder.path / "kit");
            fs::copy_file(KIT_TEMPLATE, kit / "build" / "ArchivioMusicale.cpp");
        }
    }

    fs::path submissions() const { return folder.path / "submissions"; }
    fs::path results() const { return folder.path / "results"; }
    fs::path temporary() const { return folder.path / "tmp"; }

    // Empty folders for the results and the scratch, the examiner's when the
    // grader runs as one.
    void freshFolders() {
        for (const auto& made : {results(), temporary()}) {
            fs::remove_all(made);
            fs::create_directories(made);
            if (GetParam().asExaminer) {
                ASSERT_EQ(chown(made.c_str(), examinerId, examinerId), 0);
            }
        }
    }

    std::vector<std::string> graderCommand() const {
        std::vector<std::string> argv;
        if (GetParam().asExaminer) {
            argv = {"setpriv", "--reuid=" + std::to_string(examinerId),
                    "--regid=" + std::to_string(examinerId), "--clear-groups"};
        }
        fs::path out = results();
        std::vector<std::string> grader{"env",
                                        "TMPDIR=" + temporary().string(),
                                        GRADE_PROGRAM,
                                        "--timeout",
                                        "2",
                                        "--jobs",
                                        "2",
                                        "--csv",
                                        (out / "grades.csv").string(),
                                        "--json",
                                        (out / "grades.json").string(),
                                        "--report",
                                        (out / "class.html").string(),
                                        "--feedback",
                                        (out / "feedback").string(),
                                        "--similarity",
                                        (out / "similar.html").string(),
                                        "--similarity-csv",
                                        (out / "similar.csv").string(),
                                        submissions().string()};
        if (GetParam().asExaminer) {
            grader.insert(grader.begin() + 3, {"--kit", (folder.path / "kit").string()});
        }
        argv.insert(argv.end(), grader.begin(), grader.end());
        return argv;
    }

    Child startGrader() {
        FileDescriptor quiet(open("/dev/null", O_WRONLY | O_CLOEXEC));
        SpawnRequest request;
        request.argv = graderCommand();
        request.descriptors = {{quiet.get(), 1}, {quiet.get(), 2}};
        Started started = spawnChild(request);
        EXPECT_EQ(started.error, 0);
        return std::move(started.child);
    }

    // A whole run's results (the similarity adds a page for each flagged pair).
    bool holdsEveryResult() const {
        for (const char* name : {"grades.csv", "grades.json", "class.html", "feedback",
                                 "similar.html", "similar.csv"}) {
            if (!fs::exists(results() / name)) return false;
        }
        return true;
    }

    // What a stopped run leaves: nothing of its own anywhere.
    void expectNothingLeft(const std::vector<std::string>& resultsHeld) {
        EXPECT_EQ(entriesOf(results()), resultsHeld);
        EXPECT_EQ(entriesOf(temporary()), std::vector<std::string>{});
        // On a busy machine the killed take a moment to go.
        EXPECT_TRUE(waitUntil([&] { return processesOfTheGrader(GetParam().asExaminer).empty(); },
                              std::chrono::seconds(30)))
            << testing::PrintToString(processesOfTheGrader(GetParam().asExaminer));
    }

    TemporaryFolder folder;
};

TEST_P(InterruptedGraderTest, AStoppedRunLeavesNoResultWhenEverItStops) {
    freshFolders();
    auto start = std::chrono::steady_clock::now();
    ChildStatus whole = startGrader().wait();
    auto length = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(whole.exitCode(), 0);
    EXPECT_TRUE(holdsEveryResult()) << testing::PrintToString(entriesOf(results()));

    int moment = 0;
    for (double share : {0.02, 0.06, 0.12, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.96}) {
        int signal = moment++ % 2 == 0 ? SIGINT : SIGTERM;
        SCOPED_TRACE(std::string(strsignal(signal)) + " at " + std::to_string(share) +
                     " of the run");
        freshFolders();
        Child grader = startGrader();
        std::this_thread::sleep_for(
            std::chrono::duration_cast<std::chrono::milliseconds>(length * share));
        bool signalled = grader.kill(signal);
        ChildStatus end = grader.wait();
        // Over before the signal came: then everything is written.
        if (end.exitCode() == 0) {
            EXPECT_TRUE(holdsEveryResult());
            continue;
        }
        EXPECT_TRUE(signalled);
        EXPECT_EQ(end.signalNumber(), signal) << end.status;
        expectNothingLeft({});
    }
}

// Written into a pipe that no one reads, the table holds the grader up as it
// writes its results: every other result is written by then, under its
// temporary name. The signal there still leaves nothing.
TEST_P(InterruptedGraderTest, AStopWhileTheResultsAreWrittenLeavesNoneOfThem) {
    freshFolders();
    fs::path table = results() / "grades.csv";
    ASSERT_EQ(mkfifo(table.c_str(), 0666), 0);
    if (GetParam().asExaminer) {
        ASSERT_EQ(chown(table.c_str(), examinerId, examinerId), 0);
    }
    Child grader = startGrader();
    auto parts = [&] {
        for (const auto& name : entriesOf(results())) {
            if (name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0) return true;
        }
        return false;
    };
    ASSERT_TRUE(waitUntil(parts, std::chrono::seconds(120)));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_TRUE(grader.kill(SIGTERM));
    ChildStatus end = grader.wait();
    EXPECT_EQ(end.signalNumber(), SIGTERM) << end.status;
    expectNothingLeft({"grades.csv"});
}

INSTANTIATE_TEST_SUITE_P(Graders, InterruptedGraderTest,
                         testing::Values(Who{"AsRootOrThisUser", false},
                                         Who{"AsAnOrdinaryUser", true}),
                         [](const testing::TestParamInfo<Who>& who) {
                             return who.param.description;
                         });

}  // namespace
