// End-to-end test of the submission packager against a real OpenSSH server on
// 127.0.0.1, with the stock scp as the transfer client. The packager under
// test was built with a destination in this build tree (see CMakeLists.txt).
#include "Files.h"
#include "RunProgram.h"
#include "ScratchDirectory.h"
#include "SshServer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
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

class SubmitLoopbackTest : public ::testing::Test {
  protected:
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
        // Relative names: the client runs in the scratch directory, and the
        // command file is split at blanks, which a path could hold.
        scratch.write("transfer", "scp -F /dev/null -P " + std::to_string(server->port()) +
                                      " -o UserKnownHostsFile=known_hosts"
                                      " -o GlobalKnownHostsFile=/dev/null"
                                      " -o BatchMode=yes -o IdentitiesOnly=yes\n");
        std::filesystem::create_directories(inbox);
    }

    void TearDown() override { std::filesystem::remove(arrived()); }

    void makeKey(const std::string& name) {
        ProgramResult result = runProgram(
            {"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-C", "", "-f", scratch.pathOf(name)});
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }

    std::string knownHostsLine() const {
        return "[127.0.0.1]:" + std::to_string(server->port()) + " " + scratch.read("host_key.pub");
    }

    ProgramResult submit() const {
        ProgramOptions options;
        options.workingDirectory = scratch.path();
        return runProgram({packager, "echo examinee", baseName, "transfer"}, options);
    }

    std::string archiveName() const { return baseName + ".tar.gz"; }
    std::string arrived() const { return inbox + "/" + archiveName(); }

    ScratchDirectory scratch;
    // Unique, because tests running side by side share the inbox.
    std::string baseName = "handin-" + std::filesystem::path(scratch.path()).filename().string();
    std::unique_ptr<SshServer> server;
};

TEST_F(SubmitLoopbackTest, ArchiveArrivesByteForByteWhenTheHostKeyIsKnown) {
    scratch.write("known_hosts", knownHostsLine());

    ProgramResult result = submit();

    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(std::filesystem::exists(arrived())) << result.err;
    const std::string local = scratch.read(archiveName());
    EXPECT_FALSE(local.empty());
    EXPECT_EQ(readFile(arrived()), local);
}

TEST_F(SubmitLoopbackTest, NothingIsCopiedWhenTheHostKeyIsUnknown) {
    scratch.write("known_hosts", "");

    ProgramResult result = submit();

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(scratch.exists(archiveName()));
    EXPECT_FALSE(std::filesystem::exists(arrived()));
    EXPECT_NE(result.err.find("Host key verification failed"), std::string::npos) << result.err;
}

}  // namespace
