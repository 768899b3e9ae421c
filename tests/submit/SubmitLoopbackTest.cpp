// End-to-end test of the submission packager against a real OpenSSH server on
// 127.0.0.1, with the stock scp as the transfer client. The packager under
// test was built with a destination in this build tree (see CMakeLists.txt).
#include "Files.h"
#include "NotSentReason.h"
#include "Receipt.h"
#include "RunProgram.h"
#include "ScratchDirectory.h"
#include "SshServer.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <pwd.h>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>

namespace {

const std::string packager = LOOPBACK_PACKAGER;
const std::string destinationUser = LOOPBACK_USER;
const std::string inbox = LOOPBACK_INBOX;

std::string currentUser() {
    const passwd* entry = getpwuid(geteuid());
    return entry ? entry->pw_name : "";
}

// "port with no server" becomes "PortWithNoServer".
std::string testNameOf(const std::string& description) {
    std::string name;
    bool wordStart = true;
    for (char c : description) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

// An examinee's folder set up for a hand-in that works: sources, a key the
// server authorizes, the server's host key known, and a transfer-command file
// naming scp. A test breaks one of these to see a hand-in fail.
class SubmitLoopbackTest : public ::testing::Test {
  public:
    void SetUp() override {
        ASSERT_EQ(currentUser(), destinationUser)
            << "the loopback packager was configured for another user; configure again";
        scratch.write("build/ArchivioMusicale.cpp", "int answer() { return 42; }\n");
        scratch.write("build/ArchivioMusicale.h", "int answer();\n");
        ASSERT_NO_FATAL_FAILURE(makeKey("host_key"));
        ASSERT_NO_FATAL_FAILURE(makeKey("build/rsa"));
        scratch.write("authorized_keys", scratch.read("build/rsa.pub"));
        server = std::make_unique<SshServer>(scratch.path(), scratch.pathOf("host_key"),
                                             scratch.pathOf("authorized_keys"));
        scratch.write("known_hosts", "[127.0.0.1]:" + std::to_string(server->port()) + " " +
                                         scratch.read("host_key.pub"));
        writeTransfer("scp");
        std::filesystem::create_directories(inbox);
    }

    void TearDown() override {
        for (const auto& name : arrived()) std::filesystem::remove(inbox + "/" + name);
    }

    // A transfer-command file naming the client with the options that point
    // it at this test's server and known hosts only. Relative names: the
    // client runs in the scratch directory, and the command file is split at
    // blanks, which a path could hold.
    void writeTransfer(const std::string& client) const {
        scratch.write("transfer", client + " -F /dev/null -P " + std::to_string(server->port()) +
                                      " -o UserKnownHostsFile=known_hosts"
                                      " -o GlobalKnownHostsFile=/dev/null"
                                      " -o BatchMode=yes -o IdentitiesOnly=yes\n");
    }

    void makeKey(const std::string& name) const {
        ProgramResult result = runProgram(
            {"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-C", "", "-f", scratch.pathOf(name)});
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }

    ProgramResult submit(const std::string& signatureCommand = "echo examinee") const {
        ProgramOptions options;
        options.workingDirectory = scratch.path();
        return runProgram({packager, signatureCommand, baseName, "transfer"}, options);
    }

    std::string archiveName() const { return baseName + ".tar.gz"; }
    // The names in the inbox of this test's hand-ins.
    std::set<std::string> arrived() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(inbox)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(baseName + ".", 0) == 0) names.insert(name);
        }
        return names;
    }

    ScratchDirectory scratch;
    // Unique, because tests running side by side share the inbox.
    std::string baseName = "handin-" + std::filesystem::path(scratch.path()).filename().string();
    std::unique_ptr<SshServer> server;
};

TEST_F(SubmitLoopbackTest, ArchiveArrivesByteForByteAndTheReceiptSaysWhereAndWhat) {
    ProgramResult result = submit();

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    ASSERT_EQ(arrived().size(), 1u) << result.err;
    const std::string name = *arrived().begin();
    const std::string local = scratch.read(archiveName());
    EXPECT_FALSE(local.empty());
    EXPECT_EQ(readFile(inbox + "/" + name), local);
    std::optional<Receipt> receipt = receiptOf(result.out);
    ASSERT_TRUE(receipt) << result.out;
    EXPECT_EQ(receipt->remote, destinationUser + "@127.0.0.1:" + inbox + "/" + name);
    EXPECT_EQ(receipt->sha256, sha256sumOf(inbox + "/" + name));
    EXPECT_EQ(name, baseName + "." + receipt->sha256.substr(0, 16) + ".tar.gz");
}

TEST_F(SubmitLoopbackTest, ASecondHandInUnderTheSameNameArrivesBesideTheFirst) {
    ProgramResult first = submit("echo first");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::set<std::string> afterFirst = arrived();
    ASSERT_EQ(afterFirst.size(), 1u);
    const std::string firstCopy = readFile(inbox + "/" + *afterFirst.begin());

    ProgramResult second = submit("echo second");

    EXPECT_EQ(second.exitCode, 0) << second.err;
    std::set<std::string> both = arrived();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(readFile(inbox + "/" + *afterFirst.begin()), firstCopy);
    both.erase(*afterFirst.begin());
    EXPECT_EQ(readFile(inbox + "/" + *both.begin()), scratch.read(archiveName()));
}

struct FailedHandInCase {
    std::string description;
    // Breaks the working hand-in that the fixture set up.
    void (*breakHandIn)(SubmitLoopbackTest&);
    // The reason that the packager's not-sent line must give, as a regular
    // expression.
    std::string reason;
    // What the client's own message must hold; empty when no client runs.
    std::string clientSays;
};

void PrintTo(const FailedHandInCase& testCase, std::ostream* out) { *out << testCase.description; }

class SubmitLoopbackFailureTest : public SubmitLoopbackTest,
                                  public ::testing::WithParamInterface<FailedHandInCase> {};

TEST_P(SubmitLoopbackFailureTest, NothingArrivesTheRunFailsAndTheArchiveIsKept) {
    GetParam().breakHandIn(*this);

    ProgramResult result = submit();

    EXPECT_EQ(result.exitCode, 1) << result.err;
    std::optional<std::string> reason = notSentReason(result.err, archiveName());
    ASSERT_TRUE(reason) << result.err;
    EXPECT_TRUE(std::regex_match(*reason, std::regex(GetParam().reason))) << *reason;
    if (!GetParam().clientSays.empty()) {
        EXPECT_NE(result.err.find(GetParam().clientSays), std::string::npos) << result.err;
    }
    EXPECT_TRUE(arrived().empty());
    EXPECT_FALSE(receiptOf(result.out));
    EXPECT_FALSE(scratch.read(archiveName()).empty());
    EXPECT_FALSE(scratch.exists("signature"));
}

const std::string scpFailed = "scp exited with status [1-9][0-9]*";

INSTANTIATE_TEST_SUITE_P(
    FailedHandIns, SubmitLoopbackFailureTest,
    ::testing::ValuesIn(std::vector<FailedHandInCase>{
        {"unknown host key",
         [](SubmitLoopbackTest& test) { test.scratch.write("known_hosts", ""); }, scpFailed,
         "Host key verification failed"},
        {"refused key", [](SubmitLoopbackTest& test) { test.scratch.write("authorized_keys", ""); },
         scpFailed, "Permission denied"},
        {"port with no server", [](SubmitLoopbackTest& test) { test.server.reset(); }, scpFailed,
         "Connection refused"},
        {"transfer-command file missing",
         [](SubmitLoopbackTest& test) { test.scratch.remove("transfer"); },
         "cannot read transfer: No such file or directory", ""},
        {"transfer-command file empty",
         [](SubmitLoopbackTest& test) { test.scratch.write("transfer", ""); },
         "transfer names no transfer program", ""},
        {"transfer program that does not exist",
         [](SubmitLoopbackTest& test) { test.writeTransfer("no-such-transfer-client"); },
         "cannot run no-such-transfer-client: No such file or directory", ""},
    }),
    [](const ::testing::TestParamInfo<FailedHandInCase>& testInfo) {
        return testNameOf(testInfo.param.description);
    });

}  // namespace
