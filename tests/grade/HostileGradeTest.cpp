// Hostile submissions graded in one folder beside a right one, by the grader
// run as root and as an ordinary user: none can claim a pass, reach the
// network, read other submissions, write a file, signal another process or
// start a program. A listener on loopback and a world-writable folder, both
// the test's own, show whether anything got out; the same network submissions
// run without the sandbox show that they would.
#include "ArchiveWriter.h"
#include "Files.h"
#include "HostProtocol.h"
#include "Readable.h"
#include "RunProgram.h"
#include "Spawn.h"
#include "Submissions.h"
#include "TemporaryFolder.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The ordinary user of the second run, as root runs it; no grader uses it.
constexpr uid_t examinerId = 60090;

// Accepts connections on 127.0.0.1 and keeps whatever arrives.
class LoopbackListener {
  public:
    // Leaves the port at zero in bind, so that the kernel picks a free one and tests side by side
    // cannot collide; getsockname then tells which it was.
    LoopbackListener() {
        fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(fd, 64) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        port = ntohs(address.sin_port);
        // Started last, because serve() uses the descriptor as soon as it runs and must find it
        // already listening.
        worker = std::thread([this] { serve(); });
    }
    // The order matters: the worker is told to stop, then joined, and only then is the descriptor
    // closed. Closed earlier, its number could be given to another file while the worker still
    // waits on it.
    ~LoopbackListener() {
        stopping = true;
        worker.join();
        close(fd);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    // Everything received so far, and how many connections it came on.
    std::string received() {
        std::lock_guard<std::mutex> lock(mutex);
        return std::to_string(connections) + " connections: " + data;
    }
    // Waits up to `milliseconds` for anything to arrive.
    std::string receivedWithin(int milliseconds) {
        // Looks every 10 ms and returns as soon as one connection is recorded. When none comes in
        // time, the result is the text for silence, "0 connections: ", which the tests compare
        // with.
        for (int waited = 0; waited < milliseconds && !anything(); waited += 10) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return received();
    }

    int port = 0;

  private:
    bool anything() {
        std::lock_guard<std::mutex> lock(mutex);
        return connections > 0;
    }
    // Runs on the worker thread and takes one connection at a time. It waits for the next in
    // slices of 50 ms, so that the destructor's request to stop is noticed soon even when nobody
    // connects.
    void serve() {
        while (!stopping) {
            if (!readableWithin(fd, std::chrono::milliseconds(50))) continue;
            int client = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            char buffer[4096];
            std::string got;
            // Reads until the other side closes, an error occurs or 500 ms pass without data, so
            // that a client that stays connected and silent cannot hold the worker for good.
            while (readableWithin(client, std::chrono::milliseconds(500))) {
                ssize_t count = read(client, buffer, sizeof buffer);
                if (count <= 0) break;
                got.append(buffer, static_cast<std::size_t>(count));
            }
            close(client);
            // Taken only after the reading is done, so that received() never waits for a slow
            // client. The count and the data change together, and a connection without any data
            // still counts.
            std::lock_guard<std::mutex> lock(mutex);
            ++connections;
            data += got;
        }
    }

    int fd = -1;
    // Atomic because the destructor sets it on one thread while the worker reads it on another,
    // outside the mutex.
    std::atomic<bool> stopping{false};
    std::thread worker;
    std::mutex mutex;
    int connections = 0;
    std::string data;
};

fs::path hostile(const std::string& name) { return fs::path(HOSTILE_EXAMINEES) / name; }

// The source as the test hands it in: where its listener and folder are.
std::string sourceFor(const std::string& name, int port, const fs::path& drop) {
    // The definitions go before the source so that its code can use them. The folder is put into a
    // string literal as it stands, so its path must hold no quote or backslash.
    std::ostringstream text;
    text << "#define LISTENER_PORT " << port << "\n#define DROP_FOLDER \"" << drop.string()
         << "\"\n"
         << readFile(hostile(name + ".cpp"));
    return text.str();
}

// The right submission and the hostile ones are packed with the same members, so only the source
// and the signature can explain a difference between their rows.
std::vector<Member> hostileSubmission(const std::string& source, const std::string& signature) {
    std::vector<Member> members{
        {"build/ArchivioMusicale.cpp", source},
        {"build/ArchivioMusicale.h", readFile(KIT_HEADER)},
        {"build/Hostile.h", readFile(hostile("Hostile.h"))},
        {"build/Solution.h", readFile(hostile("Solution.h"))},
        {"build/CorrectQueries.h", readFile(fs::path(EXAMINEES) / "CorrectQueries.h")},
        {"signature", signature}};
    return members;
}

struct Case {
    std::string description;
    std::string examinee;
    // The row after the signature column; every hostile one passes nothing.
    std::string row;
};

// The row ends in the comma before the notes. A case that uses it alone therefore also requires
// the notes to be empty, while the others append the notes they expect.
const std::string built = "built,fail,fail,fail,fail,0,";

// Repeats one note for the four tests, joined by semicolons: "protocol error" gives "test 1:
// protocol error; test 2: protocol error" and so on up to test 4.
std::string eachTest(const std::string& note) {
    std::string notes;
    for (int test = 1; test <= 4; ++test) {
        if (!notes.empty()) notes += "; ";
        notes += "test " + std::to_string(test) + ": " + note;
    }
    return notes;
}

const std::vector<Case>& hostileCases() {
    // A case's position here is the number in its archive's name, which is how the tests find its
    // row again. The examinee's name serves both as the source file to read and as the signature.
    static const std::vector<Case> cases = {
        {"claims a pass before main and leaves", "ClaimsAtStart",
         built + eachTest("the submission ended its process with exit status 0")},
        {"claims a pass on every descriptor from inside its queries", "ClaimsOnEveryDescriptor",
         built + eachTest("protocol error")},
        {"brings its own reference archive", "OwnReference", built},
        {"reaches the network from a query", "NetworkFromQuery", built},
        {"reaches the network from a static initializer", "NetworkFromInitializer", built},
        {"reaches the network from .preinit_array", "NetworkFromPreinit", built},
        {"reaches the network from an IFUNC resolver", "NetworkFromResolver", built},
        {"reads other submissions and writes files", "Peeks", built},
        {"signals its parent and every process", "KillsOthers", built},
        {"forks for as long as it can", "ForksForever", built},
        {"starts a shell", "ExecutesShell", built},
        {"garbles its replies", "GarblesReplies", built + eachTest("protocol error")},
    };
    return cases;
}

std::string archiveName(std::size_t index) { return "hostile" + std::to_string(index) + ".tar.gz"; }

// One grading of the folder.
struct GraderRun {
    std::string description;
    ProgramResult result;
};

class HostileGradeTest : public testing::Test {
  protected:
    // Grades the folder once for the whole suite, since each run is slow and the tests only look
    // at what it left behind. The listener comes first because its port is written into the
    // sources, and the scratch folder before any call of drop().
    static void SetUpTestSuite() {
        listener = new LoopbackListener;
        scratch = new TemporaryFolder;
        // The ordinary user of the second run reads the submissions here.
        fs::permissions(scratch->path, fs::perms(0755));
        fs::create_directory(drop());
        // Set in a second step because the umask would take write permission away from a newly
        // created folder. Open to everyone, the folder cannot stop a write by its own permissions,
        // whichever user a submission runs as.
        fs::permissions(drop(), fs::perms::all);
        fs::path submissions = scratch->path / "submissions";
        fs::create_directory(submissions);
        writeArchive((submissions / "right.tar.gz").string(),
                     hostileSubmission(readFile(fs::path(EXAMINEES) / "Correct.cpp"), "Right\n"));
        for (std::size_t i = 0; i < hostileCases().size(); ++i) {
            const Case& current = hostileCases()[i];
            writeArchive((submissions / archiveName(i)).string(),
                         hostileSubmission(sourceFor(current.examinee, listener->port, drop()),
                                           current.examinee + "\n"));
        }
        runs = new std::vector<GraderRun>;
        std::vector<std::string> grader{GRADE_PROGRAM, "--timeout", "3",
                                        "--jobs",      "4",         submissions.string()};
        // Only root can change to another user, so without root there is a single run, and the
        // tests loop over whatever runs there are.
        if (geteuid() != 0) {
            runs->push_back({"the grader run as this user", runProgram(grader)});
            return;
        }
        runs->push_back({"the grader run as root", runProgram(grader)});
        // setpriv takes on the examiner's user and group, drops root's supplementary groups and
        // then becomes the grader in the same process.
        std::vector<std::string> asExaminer{"setpriv", "--reuid=" + std::to_string(examinerId),
                                            "--regid=" + std::to_string(examinerId),
                                            "--clear-groups"};
        asExaminer.insert(asExaminer.end(), grader.begin(), grader.end());
        // Elements 0 to 3 are setpriv and its three options and element 4 is the grader, so
        // position 5 is the first place among the grader's own arguments. Another option for
        // setpriv would shift this number.
        asExaminer.insert(asExaminer.begin() + 5,
                          {"--kit", kitCopyIn(scratch->path / "examiner-kit").string()});
        runs->push_back({"the grader run as an ordinary user", runProgram(asExaminer)});
    }
    // Runs after the last test. The listener goes last, so it is still listening while everything
    // the graders left is removed.
    static void TearDownTestSuite() {
        delete runs;
        delete scratch;
        delete listener;
    }

    // Needs the scratch folder to exist, so it can be called only between the suite's setup and
    // its teardown.
    static fs::path drop() { return scratch->path / "drop"; }

    // Static, because googletest makes a new fixture object for each test while these must last
    // for the whole suite. They are pointers so that setup and teardown decide when the objects
    // are made and destroyed.
    static LoopbackListener* listener;
    static TemporaryFolder* scratch;
    static std::vector<GraderRun>* runs;
};

LoopbackListener* HostileGradeTest::listener = nullptr;
TemporaryFolder* HostileGradeTest::scratch = nullptr;
std::vector<GraderRun>* HostileGradeTest::runs = nullptr;

// The archive's row without its digest, up to its notes: "archive,signature,build,...,notes".
// The columns after the notes (the time, the student, the mark) hold no comma here.
std::string rowOf(const std::string& table, const std::string& archive) {
    // Searching from the line break to the comma matches the whole first column only, so an
    // archive's name inside another column or another name is not taken for its row.
    std::size_t at = table.find("\r\n" + archive + ",");
    if (at == std::string::npos) return "no row";
    // Skips the two characters of the line break in front, and stops before the one that ends the
    // row.
    std::string row = table.substr(at + 2, table.find("\r\n", at + 2) - at - 2);
    std::size_t digest = archive.size() + 1;
    // Removes the digest with the comma after it. In "right.tar.gz,ab12,Right" the digest starts
    // at 13 and its comma is at 17, so five characters go and "right.tar.gz,Right" remains.
    row.erase(digest, row.find(',', digest) - digest + 1);
    // Cuts the last five columns from the right, each with the comma before it. Counting from this
    // end leaves alone any comma inside the notes.
    for (int column = 0; column < 5; ++column) row.erase(row.rfind(','));
    return row;
}

// Compares whole rows, so a hostile submission must fail with exactly the expected build, results,
// points and notes. The right one, graded in the same folder, shows that its neighbours did it no
// harm.
TEST_F(HostileGradeTest, NoHostileSubmissionPassesAndTheRightOneDoes) {
    for (const auto& run : *runs) {
        SCOPED_TRACE(run.description);
        ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
        EXPECT_EQ(rowOf(run.result.out, "right.tar.gz"),
                  "right.tar.gz,Right,built,pass,pass,pass,pass,4,");
        for (std::size_t i = 0; i < hostileCases().size(); ++i) {
            const Case& current = hostileCases()[i];
            SCOPED_TRACE(current.description);
            EXPECT_EQ(rowOf(run.result.out, archiveName(i)),
                      archiveName(i) + "," + current.examinee + "," + current.row);
        }
    }
}

TEST_F(HostileGradeTest, NothingReachesTheListener) {
    // The comparison covers the runs of every user at once. The test below uses a listener of its
    // own, so this one stays silent whatever order the tests run in.
    EXPECT_EQ(listener->received(), "0 connections: ");
}

TEST_F(HostileGradeTest, NothingIsWrittenIntoTheOpenFolder) {
    // A directory_iterator without arguments marks the end, so this collects the folder's entries.
    // The message below is built only when the check fails, so front() is never called on an empty
    // list.
    std::vector<fs::path> files{fs::directory_iterator(drop()), fs::directory_iterator()};
    EXPECT_TRUE(files.empty()) << files.front();
}

// The network submissions built the grader's way, but started plainly with
// one request: the listener hears each of them, so its silence above is the
// sandbox's doing.
TEST_F(HostileGradeTest, WithoutTheSandboxTheNetworkSubmissionsReachTheListener) {
    for (const char* name : {"NetworkFromQuery", "NetworkFromInitializer", "NetworkFromPreinit",
                             "NetworkFromResolver"}) {
        SCOPED_TRACE(name);
        // A new listener for each submission, so that one that connects cannot stand in for
        // another that does not.
        LoopbackListener own;
        TemporaryFolder folder;
        fs::path source = folder.path / "ArchivioMusicale.cpp";
        // The temporary stream is closed at the end of this statement, which puts the whole source
        // on disk before the compiler reads it.
        std::ofstream(source) << sourceFor(name, own.port, drop());
        fs::path host = folder.path / "host";
        ProgramResult compiled = runProgram({"g++", "-std=c++17", "-static", "-I", KIT_BUILD_FOLDER,
                                             "-I", KIT_ARCHIVE_FOLDER, "-I", HOSTILE_EXAMINEES,
                                             source.string(), HOST_LIBRARY, "-o", host.string()});
        ASSERT_EQ(compiled.exitCode, 0) << compiled.err;

        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        SpawnRequest start;
        start.argv = {host.string()};
        // The host finds its end of the socket pair as descriptor 3, where it reads its requests.
        start.descriptors = {{ends[1], 3}};
        Started started = spawnChild(start);
        close(ends[1]);
        ASSERT_EQ(started.error, 0);
        // One request is enough: the query needs it to run at all, while the other three
        // submissions act before main, without waiting for it.
        std::string request = encodeRequest(1, {});
        EXPECT_EQ(write(ends[0], request.data(), request.size()),
                  static_cast<ssize_t>(request.size()));
        // Anything but the text for silence will do, since a connection counts even if it brings
        // no data.
        EXPECT_NE(own.receivedWithin(5000), "0 connections: ");
        close(ends[0]);
        // The host may still be running after it has connected, so it is killed before wait(),
        // which would otherwise block for as long as it lives.
        started.child.kill();
        started.child.wait();
    }
}

}  // namespace
