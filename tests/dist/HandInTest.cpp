// From the examiner's kit to the graded folder, as an examiner and three
// examinees do it following the READMEs, with a real OpenSSH server on
// 127.0.0.1 that this test starts and stops. The examiner packs a kit for that
// server with a fresh key pair and host key, as make dist does; each examinee
// unpacks it and hands in with the shipped files alone and standard input
// closed; the examiner grades the server's folder.
#include "Files.h"
#include "Receipt.h"
#include "RunProgram.h"
#include "SshServer.h"
#include "TemporaryFolder.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Goes by the effective user, the one that the server runs as. An account without a password entry
// gives an empty name instead of a null pointer.
std::string currentUser() {
    const passwd* entry = getpwuid(geteuid());
    return entry ? entry->pw_name : "";
}

// `receipt` is empty when the packager's output holds none, so tests check it before they read it.
struct HandIn {
    ProgramResult result;
    std::optional<Receipt> receipt;
};

// Server, kit, hand-ins and grading are made once for the suite, since they are slow and belong
// together, and the tests then examine the results. Tests that pack another kit do so in a folder
// of their own and leave the shared state as it is.
class HandInTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The order matters: the server needs the folder, the kit needs the server's port and
        // keys, the hand-ins need both, and the grader needs what has arrived.
        scratch = new TemporaryFolder;
        makeServer();
        makeKit();
        handInAsTheExamineesDo();
        // The table and the report are written beside the inbox and not into it, because one test
        // compares the inbox's content with the hand-ins exactly.
        graded =
            new ProgramResult(runProgram({GRADE_PROGRAM, "--timeout", "2", "--jobs", "2", "--csv",
                                          (root() / "grades.csv").string(), "--report",
                                          (root() / "class.html").string(), inbox().string()}));
    }
    // Goes backwards through the setup, so the server is gone before the folder that holds its
    // keys. Deleting a null pointer does nothing, so steps that setup never reached need no check.
    static void TearDownTestSuite() {
        delete graded;
        delete handIns;
        delete brunoMake;
        delete packed;
        delete server;
        delete scratch;
    }

    static fs::path root() { return scratch->path; }
    static fs::path inbox() { return root() / "inbox"; }
    static fs::path kitArchive() {
        return root() / "examiner" / (std::string(KIT_NAME) + ".tar.gz");
    }
    static fs::path kitOf(const std::string& examinee) { return root() / examinee / KIT_NAME; }

    // The empty -N makes a key without a passphrase, which no one could type here. ssh-keygen
    // writes the private half to `file` and the public half to the same name with .pub, and the
    // folder must exist.
    static void makeKey(const fs::path& file) {
        ProgramResult made = runProgram(
            {"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-C", "", "-f", file.string()});
        if (made.exitCode != 0) throw std::runtime_error("ssh-keygen failed: " + made.err);
    }

    // The server's account is the one running the test; its folder for
    // hand-ins, its host key and the public half of the key to hand out,
    // good for uploads only.
    static void makeServer() {
        fs::create_directory(root() / "server");
        fs::create_directory(inbox());
        makeKey(root() / "server" / "host_key");
        // The two halves part here: the public one goes into the server's authorized_keys below,
        // and the private one goes into the kit as build/rsa.
        makeKey(root() / "examiner-key");
        // The line that the README's server preparation has the examiner write.
        std::ofstream(root() / "server" / "authorized_keys")
            << "restrict,command=\"/usr/lib/openssh/sftp-server -p "
               "open,close,write,lstat,fstat,fsetstat,stat,realpath,limits\" "
            << readFile(root() / "examiner-key.pub");
        server =
            new SshServer((root() / "server").string(), (root() / "server" / "host_key").string(),
                          (root() / "server" / "authorized_keys").string());
    }

    // The settings of make dist for this server: destination, port, the key
    // to hand out and the server's host key.
    static std::map<std::string, std::string> serverSettings() {
        // Needs the running server for its port. The map is returned by value, so a test can
        // change one setting and leave the others valid. HOST_KEY is given and KEYSCAN left empty,
        // as only one of the two may be set.
        return {{"DESTINATION", currentUser() + "@127.0.0.1:" + inbox().string()},
                {"PORT", std::to_string(server->port())},
                {"KEY", (root() / "examiner-key").string()},
                {"HOST_KEY", readFile(root() / "server" / "host_key.pub")},
                {"KEYSCAN", ""}};
    }

    // What make dist runs to lay out and pack the kit, into `folder`.
    static ProgramResult pack(const fs::path& folder,
                              const std::map<std::string, std::string>& settings) {
        std::vector<std::string> argv{CMAKE_PROGRAM, "-DINPUTS=" + std::string(PACK_KIT_INPUTS),
                                      "-DSTAGE=" + (folder / KIT_NAME).string(),
                                      "-DARCHIVE=" + (folder / KIT_NAME).string() + ".tar.gz"};
        // CMake's script mode sees only the definitions that stand before -P, so the settings have
        // to be added before the script's name.
        for (const auto& [name, value] : settings) argv.push_back("-D" + name + "=" + value);
        argv.insert(argv.end(), {"-P", PACK_KIT});
        return runProgram(argv);
    }

    static void makeKit() {
        packed = new ProgramResult(pack(root() / "examiner", serverSettings()));
        // Throws instead of recording a failure, since without a kit none of the later steps could
        // work.
        if (packed->exitCode != 0) throw std::runtime_error("packing failed: " + packed->err);
    }

    static void unpack(const std::string& examinee) {
        fs::create_directory(root() / examinee);
        ProgramResult unpacked =
            runProgram({"tar", "xzf", kitArchive().string(), "-C", (root() / examinee).string()});
        if (unpacked.exitCode != 0) throw std::runtime_error("tar failed: " + unpacked.err);
    }

    static void writeSource(const std::string& examinee, const fs::path& source) {
        fs::copy_file(source, kitOf(examinee) / "build" / "ArchivioMusicale.cpp",
                      fs::copy_options::overwrite_existing);
    }

    // Plain make in the examinee's kit, with nothing on standard input: a
    // question would go unanswered.
    static ProgramResult make(const std::string& examinee,
                              const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{"make"};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        ProgramOptions options;
        options.workingDirectory = kitOf(examinee).string();
        return runProgram(argv, options);
    }

    // Keeps the outcome whatever it is: a failed hand-in is no error of the setup, as one of them
    // is meant to fail. `handIns` must have been allocated before the first call.
    static void handIn(const std::string& examinee, const std::string& signatureCommand,
                       const std::string& archive) {
        ProgramResult result =
            make(examinee, {"submit", "SIGNATURE=" + signatureCommand, "ARCHIVE=" + archive});
        handIns->push_back({examinee, {result, receiptOf(result.out)}});
    }

    // Alice and Bruno both call their archive "mine"; Bruno's source does
    // not compile and his signature command has a typo; Carla's key lost its
    // mode when she copied the kit; Alice hands in again after a last edit.
    static void handInAsTheExamineesDo() {
        // The tests address the hand-ins by their place here: 0 is Alice's first, 1 Bruno's, 2
        // Carla's and 3 Alice's second. A hand-in put in between would shift them.
        handIns = new std::vector<std::pair<std::string, HandIn>>;
        for (const char* examinee : {"alice", "bruno", "carla"}) unpack(examinee);
        writeSource("alice", fs::path(EXAMINEES) / "Correct.cpp");
        fs::copy_file(fs::path(EXAMINEES) / "CorrectQueries.h",
                      kitOf("alice") / "build" / "CorrectQueries.h");
        fs::copy_file(fs::path(EXAMINEES) / "CorrectQueries.h",
                      kitOf("carla") / "build" / "CorrectQueries.h");
        writeSource("carla", fs::path(EXAMINEES) / "Correct.cpp");
        writeSource("bruno", fs::path(GRADE_EXAMINEES) / "DoesNotCompile.cpp");
        fs::permissions(kitOf("carla") / "build" / "rsa", fs::perms(0644));

        handIn("alice", "echo Alice Bianchi", "mine");
        // Run before his hand-in, so that the tests can tell what plain make does with a source
        // that does not compile from what `make submit` does afterwards.
        brunoMake = new ProgramResult(make("bruno", {}));
        handIn("bruno", "ehco Bruno Bassi", "mine");
        handIn("carla", "echo Carla Conti", "carla");
        // A comment changes nothing in the answers but does change the archive's hash, so the
        // second "mine" arrives under a new name instead of replacing the first.
        std::ofstream(kitOf("alice") / "build" / "ArchivioMusicale.cpp", std::ios::app)
            << "// checked once more\n";
        handIn("alice", "echo Alice Bianchi", "mine");
    }

    const HandIn& handInNumber(std::size_t index) const { return (*handIns)[index].second; }
    static std::string examineeOf(std::size_t index) { return (*handIns)[index].first; }

    // The name the receipt gives: the part of the remote path after the inbox.
    static std::string remoteName(const HandIn& handIn) {
        // For user@host:/folder/inbox/mine.tar.gz the part after the last slash is mine.tar.gz.
        // Without a receipt the result is empty.
        return fs::path(handIn.receipt ? handIn.receipt->remote : "").filename().string();
    }

    static TemporaryFolder* scratch;
    static SshServer* server;
    static ProgramResult* packed;
    static ProgramResult* brunoMake;
    static std::vector<std::pair<std::string, HandIn>>* handIns;
    static ProgramResult* graded;
};

// A static member that is not inline needs a definition outside its class. Null is the state that
// the teardown relies on for steps that were not reached.
TemporaryFolder* HandInTest::scratch = nullptr;
SshServer* HandInTest::server = nullptr;
ProgramResult* HandInTest::packed = nullptr;
ProgramResult* HandInTest::brunoMake = nullptr;
std::vector<std::pair<std::string, HandIn>>* HandInTest::handIns = nullptr;
ProgramResult* HandInTest::graded = nullptr;

// "2025-06-12T11:58:03+02:00": the file's time as the grader shows it, in
// the zone the grader ran in, this test's own.
std::string arrivalOf(const fs::path& file) {
    struct stat status {};
    // The text is no valid time, so the comparison of the rows fails with a readable reason.
    if (stat(file.c_str(), &status) != 0) return "no file";
    std::tm local{};
    localtime_r(&status.st_mtim.tv_sec, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    std::string time = text;
    // strftime writes the zone without a colon, as in +0200; inserting one before the last two
    // characters gives +02:00.
    return time.insert(time.size() - 2, ":");
}

TEST_F(HandInTest, TheKitShipsThePrivateKeyPrivatelyAndNeverShowsIt) {
    // The archive holds a private key, so the file itself must be closed to others, not only the
    // key within it.
    EXPECT_EQ(fs::status(kitArchive()).permissions(), fs::perms(0600));
    ProgramResult listing = runProgram({"tar", "tvzf", kitArchive().string()});
    EXPECT_NE(listing.out.find("-rw------- "), std::string::npos) << listing.out;
    EXPECT_NE(listing.out.find(std::string(KIT_NAME) + "/build/rsa\n"), std::string::npos);
    EXPECT_EQ(readFile(root() / "examiner" / KIT_NAME / "build" / "rsa"),
              readFile(root() / "examiner-key"));
    // Looks for the key line by line, so that even a part of it in the output of the packing would
    // be noticed. The lines that open and close the key are the same for every key and are
    // skipped.
    std::istringstream key(readFile(root() / "examiner-key"));
    std::string line;
    while (std::getline(key, line)) {
        if (line.rfind("-----", 0) == 0) continue;
        EXPECT_EQ(packed->out.find(line), std::string::npos);
        EXPECT_EQ(packed->err.find(line), std::string::npos);
    }
    std::string hostKey = readFile(root() / "server" / "host_key.pub");
    // The file ends in a newline, and perhaps a space where the empty comment would stand;
    // known_hosts gets the key without them.
    hostKey.erase(hostKey.find_last_not_of(" \n") + 1);
    // OpenSSH writes a host with a port other than the default 22 as [host]:port, and it looks the
    // entry up in that form.
    EXPECT_EQ(readFile(root() / "examiner" / KIT_NAME / "known_hosts"),
              "[127.0.0.1]:" + std::to_string(server->port()) + " " + hostKey + "\n");
}

TEST_F(HandInTest, TheHostKeyCanBeScannedOnceWhenTheKitIsMade) {
    std::map<std::string, std::string> settings = serverSettings();
    // Both settings change together: a host key and a host to scan at once would be refused.
    settings["HOST_KEY"] = "";
    settings["KEYSCAN"] = "127.0.0.1";
    const fs::path folder = root() / "scanned";

    ProgramResult result = pack(folder, settings);

    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The scan asks the running server, so it must arrive at the very line that the given host key
    // produced.
    EXPECT_EQ(readFile(folder / KIT_NAME / "known_hosts"),
              readFile(root() / "examiner" / KIT_NAME / "known_hosts"));
    EXPECT_NE(result.out.find("The kit trusts these host keys for [127.0.0.1]:" +
                              std::to_string(server->port())),
              std::string::npos)
        << result.out;
}

// Each case spoils a single setting of an otherwise valid set, so the refusal can be laid to that
// setting.
TEST_F(HandInTest, AKitThatCouldNotHandInIsNotMade) {
    struct Case {
        std::string description;
        std::string setting;
        std::string value;
        std::string message;
    };
    const fs::path readableKey = root() / "readable-key";
    fs::copy_file(root() / "examiner-key", readableKey);
    fs::permissions(readableKey, fs::perms(0644));
    // The first port begins with a valid number, so the whole value must be checked and not only
    // its start; 65536 is one above the highest port. The last case sets only KEYSCAN, because the
    // host key is already among the valid settings.
    const std::vector<Case> cases = {
        {"a port that is no number", "PORT", "22 -o ProxyCommand=x",
         "KIT_SUBMIT_PORT must be a port number from 1 to 65535"},
        {"a port out of range", "PORT", "65536", "KIT_SUBMIT_PORT must be a port number"},
        {"a destination without a host", "DESTINATION", "submissions",
         "KIT_SUBMIT_DESTINATION must be user@host:folder"},
        {"a key that does not exist", "KEY", (root() / "no-key").string(),
         "KIT_SUBMIT_KEY: there is no file"},
        {"a key that others can read", "KEY", readableKey.string(),
         "must be a private key without a passphrase that only you can read"},
        {"a public key for the private one", "KEY", (root() / "examiner-key.pub").string(),
         "must be a private key without a passphrase"},
        {"a host key that is none", "HOST_KEY", "127.0.0.1 not-a-key",
         "KIT_SUBMIT_HOST_KEY: not a host key"},
        {"a host key and a host to scan", "KEYSCAN", "127.0.0.1",
         "either as KIT_SUBMIT_HOST_KEY or through KIT_SUBMIT_KEYSCAN, not both"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        std::map<std::string, std::string> settings = serverSettings();
        settings[current.setting] = current.value;
        const fs::path folder = root() / "refused";

        ProgramResult result = pack(folder, settings);

        EXPECT_NE(result.exitCode, 0);
        std::string message = result.err;
        // CMake wraps its messages: compare the words.
        std::istringstream words(result.err);
        message.clear();
        // Joining the words with single spaces undoes the wrapping, so an expected message is
        // found wherever CMake broke its lines.
        for (std::string word; words >> word;) message += (message.empty() ? "" : " ") + word;
        EXPECT_NE(message.find(current.message), std::string::npos) << result.err;
        // The cases share the folder, so an archive left by one of them would make the later ones
        // fail too.
        EXPECT_FALSE(fs::exists(folder / (std::string(KIT_NAME) + ".tar.gz")));
    }
}

TEST_F(HandInTest, EveryHandInArrivesBesideTheOthersWithoutAQuestion) {
    ASSERT_EQ(handIns->size(), 4u);
    std::set<std::string> expected;
    for (std::size_t i = 0; i < handIns->size(); ++i) {
        const HandIn& handIn = handInNumber(i);
        SCOPED_TRACE(examineeOf(i) + " " + handIn.result.err);
        // Fatal, because the lines below read the receipt and an empty optional must not be
        // dereferenced.
        ASSERT_TRUE(handIn.receipt) << handIn.result.out;
        EXPECT_EQ(
            handIn.receipt->remote.rfind(currentUser() + "@127.0.0.1:" + inbox().string() + "/", 0),
            0u);
        const std::string name = remoteName(handIn);
        expected.insert(name);
        // What arrived is the local copy that the examinee keeps under the same name.
        EXPECT_EQ(readFile(inbox() / name), readFile(kitOf(examineeOf(i)) / name));
        EXPECT_EQ(sha256sumOf((inbox() / name).string()), handIn.receipt->sha256);
        // The kit's known_hosts already names the server's key, so ssh has no reason to ask
        // whether to go on connecting. The key it ships must also be accepted without a complaint.
        for (const auto& stream : {handIn.result.out, handIn.result.err}) {
            EXPECT_EQ(stream.find("authenticity"), std::string::npos);
            EXPECT_EQ(stream.find("continue connecting"), std::string::npos);
            EXPECT_EQ(stream.find("Permission denied"), std::string::npos);
        }
    }
    std::set<std::string> arrived;
    for (const auto& entry : fs::directory_iterator(inbox())) {
        arrived.insert(entry.path().filename().string());
    }
    // The sets must be equal, so a leftover in the inbox, such as a partial upload, fails the test
    // as much as a missing archive. Being sets, they do not depend on the directory's order.
    EXPECT_EQ(arrived, expected);
}

TEST_F(HandInTest, EachExamineeIsToldWhatTheirHandInNeeds) {
    // Alice: signed and sent, twice.
    EXPECT_EQ(handInNumber(0).result.exitCode, 0) << handInNumber(0).result.err;
    EXPECT_EQ(handInNumber(3).result.exitCode, 0) << handInNumber(3).result.err;
    // Bruno: make stops at his source, but the packager is built already.
    EXPECT_NE(brunoMake->exitCode, 0);
    EXPECT_NE(brunoMake->err.find("build/ArchivioMusicale.cpp:4:44: error: "), std::string::npos)
        << brunoMake->err;
    // The archive was sent all the same: the failure tells him that the signature is missing. 127
    // is the shell's status for a command that it cannot find, here the mistyped echo.
    EXPECT_NE(handInNumber(1).result.exitCode, 0);
    EXPECT_NE(handInNumber(1).result.err.find(
                  "submit: the archive was sent without a signature: the signature command "
                  "exited with status 127 and printed nothing; run it again with a signature "
                  "command that prints your name and student number, such as 'echo YOUR NAME YOUR "
                  "NUMBER' with yours in their place\n"),
              std::string::npos)
        << handInNumber(1).result.err;
    // Carla: her key is private again, and she was told.
    EXPECT_EQ(handInNumber(2).result.exitCode, 0) << handInNumber(2).result.err;
    EXPECT_NE(handInNumber(2).result.err.find("submit: build/rsa could be read by others (mode "
                                              "0644); it is now 0600, as ssh requires\n"),
              std::string::npos);
    // The packager repaired the file itself, so the check looks at the key in her kit and not only
    // at the message.
    EXPECT_EQ(fs::status(kitOf("carla") / "build" / "rsa").permissions(), fs::perms(0600));
}

TEST_F(HandInTest, GradingTheServersFolderGivesEveryArchiveItsRow) {
    ASSERT_EQ(graded->exitCode, 0) << graded->err;
    const std::string alice = "Alice Bianchi,built,pass,pass,pass,pass,4,";
    std::map<std::string, std::string> rows;
    // After the notes: when it arrived, no lateness or student without a
    // deadline and a roster, and the mark, one point a test.
    auto add = [&](std::size_t index, const std::string& rest) {
        const HandIn& handIn = handInNumber(index);
        // The count of passed tests stands between commas in the row, so ",4," finds it. The 4:44
        // in Bruno's compile error has colons around it and does not match.
        std::string passed = rest.find(",4,") != std::string::npos ? "4" : "0";
        // The four commas after the time leave late, student and matched empty and lead to the
        // mark, the last column.
        rows[remoteName(handIn)] = remoteName(handIn) + "," +
                                   (handIn.receipt ? handIn.receipt->sha256 : "") + "," + rest +
                                   "," + arrivalOf(inbox() / remoteName(handIn)) + ",,,," + passed;
    };
    // Both of Alice's archives are graded and keep their rows; the earlier one names the later in
    // its notes.
    add(0, alice + "superseded by " + remoteName(handInNumber(3)));
    // Starts with a comma because the signature's field is empty.
    add(1,
        ",compile error,not built,not built,not built,not built,0,empty signature; compile "
        "error: build/ArchivioMusicale.cpp:4:44: error: expected ';' before '}' token");
    add(2, "Carla Conti,built,pass,pass,pass,pass,4,");
    add(3, alice);
    // The rows' order is the grader's own (natural order of the names), tested apart.
    std::istringstream table(readFile(root() / "grades.csv"));
    std::string header;
    std::getline(table, header);
    // The table's lines end in CR LF. getline removes only the LF, so the CR is still there and is
    // checked here and in each row below.
    EXPECT_EQ(header,
              "archive,sha256,signature,build,test1,test2,test3,test4,passed,notes,handed_in,late,"
              "student,matched,mark\r");
    std::map<std::string, std::string> seen;
    for (std::string line; std::getline(table, line);) {
        // Fatal, since back() on an empty string is undefined.
        ASSERT_FALSE(line.empty()) << "a blank line in the table";
        EXPECT_EQ(line.back(), '\r') << line;
        line.pop_back();
        // The key is the text before the first comma, the archive's name, which makes the
        // comparison independent of the rows' order. Comparing the whole maps catches extra rows
        // as well as missing ones.
        seen[line.substr(0, line.find(','))] = line;
    }
    EXPECT_EQ(seen, rows);
}

TEST_F(HandInTest, AKitMadeWithASignaturePatternRefusesSignaturesWithoutIt) {
    std::map<std::string, std::string> settings = serverSettings();
    settings["SIGNATURE_PATTERN"] = "^[A-Za-z ]+ [0-9]{6}$";
    const fs::path folder = root() / "patterned";
    ProgramResult result = pack(folder, settings);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const fs::path kit = folder / KIT_NAME;
    // The pattern reaches the packager as a macro in a header, so it is fixed when the kit is made
    // and compiled in by the examinee's make.
    EXPECT_NE(readFile(kit / "submit" / "Destination.h")
                  .find("#define KIT_SIGNATURE_PATTERN \"^[A-Za-z ]+ [0-9]{6}$\"\n"),
              std::string::npos);
    // A client that sends nothing: only the signature is looked at here.
    std::ofstream(kit / "transfer") << "true\n";

    ProgramOptions options;
    options.workingDirectory = kit.string();
    // The pattern wants letters and spaces, then a space and six digits up to the end. The first
    // signature has no digits and fails; the second ends in 100004 and fits.
    ProgramResult unnumbered =
        runProgram({"make", "submit", "SIGNATURE=echo Dave Neri", "ARCHIVE=neri"}, options);
    ProgramResult numbered =
        runProgram({"make", "submit", "SIGNATURE=echo Dave Neri 100004", "ARCHIVE=neri"}, options);

    EXPECT_EQ(unnumbered.exitCode, 2) << unnumbered.err;  // make's own status for a failed recipe
    // The archive is sent even so; the refusal lies in the message, which quotes the pattern and
    // the signature, and in the exit status.
    EXPECT_NE(unnumbered.err.find("submit: the archive was sent with a signature that does not "
                                  "fit the examiner's pattern ^[A-Za-z ]+ [0-9]{6}$ (Dave Neri)"),
              std::string::npos)
        << unnumbered.err;
    EXPECT_EQ(numbered.exitCode, 0) << numbered.err;
}

// Four archives make three students: the two with the same signature count as one, and only the
// later of them enters the counts.
TEST_F(HandInTest, TheClassReportCountsStudents) {
    std::string report = readFile(root() / "class.html");
    EXPECT_NE(report.find("<p id=\"summary\">3 students (4 archives, 1 of them superseded by a "
                          "later hand-in); the counts below are of the 3.</p>"),
              std::string::npos);
}

}  // namespace
