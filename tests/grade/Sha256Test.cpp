// The archive digests: the standard's own examples, and a file's digest
// against sha256sum's.
#include "RunProgram.h"
#include "Sha256.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(Sha256Test, GivesTheKnownDigests) {
    struct Case {
        std::string description;
        std::string bytes;
        std::string digest;
    };
    const std::vector<Case> cases = {
        {"nothing", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"two blocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        EXPECT_EQ(sha256Hex(current.bytes), current.digest);
    }
}

TEST(Sha256Test, GivesTheDigestInBase64ForAPagesPolicy) {
    // As `openssl dgst -sha256 -binary | base64` prints them.
    EXPECT_EQ(sha256Base64(""), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
    EXPECT_EQ(sha256Base64("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

// What sha256sum prints for the file: its digest, two blanks and the name.
std::string sha256sumOf(const fs::path& file) {
    ProgramResult result = runProgram({"sha256sum", file.string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out.substr(0, result.out.find(' '));
}

TEST(Sha256Test, AFileGetsTheDigestThatSha256sumGives) {
    TemporaryFolder folder;
    // Larger than one read, with every byte value in it.
    std::string bytes;
    for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7 % 256);
    fs::path file = folder.path / "bytes.tar.gz";
    std::ofstream(file, std::ios::binary) << bytes;
    std::optional<std::string> digest = sha256OfFile(file.string());
    ASSERT_TRUE(digest);
    EXPECT_EQ(*digest, sha256sumOf(file));
    EXPECT_EQ(*digest, sha256Hex(bytes));
}

TEST(Sha256Test, AFileThatCannotBeReadHasNoDigest) {
    TemporaryFolder folder;
    EXPECT_FALSE(sha256OfFile((folder.path / "missing.tar.gz").string()));
    EXPECT_FALSE(sha256OfFile(folder.path.string()));
}

}  // namespace
