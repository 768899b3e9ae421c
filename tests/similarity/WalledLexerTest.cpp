// Lexing a hostile source: the files its #include and __has_include name are
// never opened by the walled children, whereas libclang unwalled opens them;
// and the tokens still come back, as libclang lexes them.
#include "Readable.h"
#include "TemporaryFolder.h"
#include "WalledLexer.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Watches a folder for any of its files being opened.
class OpenWatch {
  public:
    // The watch must be in place before the code under test runs, because inotify reports only
    // what happens after it is added. The descriptor is non-blocking, so a read with no event
    // queued returns at once instead of hanging.
    explicit OpenWatch(const std::filesystem::path& folder)
        : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd < 0 || inotify_add_watch(fd, folder.c_str(), IN_OPEN | IN_ACCESS) < 0) {
            throw std::runtime_error("inotify failed");
        }
    }
    ~OpenWatch() { close(fd); }
    // A copy would hold the same descriptor, and both destructors would close it.
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // The wait gives a late event up to 200 ms to arrive, so a false answer means that no event
    // came within that time.
    bool sawOpen() const { return readableWithin(fd, std::chrono::milliseconds(200)); }

  private:
    int fd;
};

// Names the secret in three ways: a quoted include, an angled include and __has_include. The
// variable leaked is declared only in the secret's text.
std::string hostileSource(const std::filesystem::path& secret) {
    return "#include \"" + secret.string() + "\"\n#include <" + secret.string() +
           ">\n#if __has_include(\"" + secret.string() +
           "\")\n#endif\nint ArchivioMusicale::metodo1() { return leaked; }\n";
}

class WalledLexerTest : public testing::Test {
  protected:
    // The temporary stream closes the file at the end of its statement, before a test creates its
    // watch, so this write raises no event there.
    void SetUp() override {
        secret = folder.path / "secret.h";
        std::ofstream(secret) << "int leaked = 42;\n";
    }
    TemporaryFolder folder;
    std::filesystem::path secret;
};

TEST_F(WalledLexerTest, UnwalledLibclangOpensWhatAnIncludeNames) {
    OpenWatch watch(folder.path);
    // This is the control for the next test: it shows that the watch notices an open, without
    // which a quiet watch would prove nothing.
    lexWithClang(hostileSource(secret));
    EXPECT_TRUE(watch.sawOpen());
}

TEST_F(WalledLexerTest, TheWalledLexerOpensNothingAndStillLexes) {
    std::string source = hostileSource(secret);
    OpenWatch watch(folder.path);
    std::vector<LexedSource> lexed = lexWalled({&source, &source}, 2);
    // This check has to come before lexWithClang runs below, since that call opens the secret in
    // this process and would trip the same watch.
    EXPECT_FALSE(watch.sawOpen());
    ASSERT_EQ(lexed.size(), 2u);
    for (const auto& one : lexed) {
        EXPECT_EQ(one.problem, "");
        std::vector<Token> expected = lexWithClang(source);
        // A fatal check, so that the loop never indexes past the shorter list.
        ASSERT_EQ(one.tokens.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(one.tokens[i].text, expected[i].text);
            EXPECT_EQ(one.tokens[i].kind, expected[i].kind);
            EXPECT_EQ(one.tokens[i].begin, expected[i].begin);
            EXPECT_EQ(one.tokens[i].end, expected[i].end);
        }
    }
}

TEST(WalledLexer, TokensKnowTheirKindAndPlace) {
    std::string source = "int x = 1; // note\nauto s = \"a<b\";";
    std::vector<LexedSource> lexed = lexWalled({&source}, 1);
    ASSERT_EQ(lexed.size(), 1u);
    const auto& tokens = lexed[0].tokens;
    // Five tokens for the declaration of x, one for the comment and five for that of s, which puts
    // the string literal at index 9.
    ASSERT_EQ(tokens.size(), 11u);
    EXPECT_EQ(tokens[0].kind, TokenKind::Keyword);
    EXPECT_EQ(tokens[1].kind, TokenKind::Identifier);
    EXPECT_EQ(tokens[3].kind, TokenKind::Literal);
    EXPECT_EQ(tokens[5].kind, TokenKind::Comment);
    EXPECT_EQ(tokens[5].text, "// note");
    // The offsets count from the start of the source and end is one past the token, so the slice
    // keeps both quotes.
    EXPECT_EQ(source.substr(tokens[9].begin, tokens[9].end - tokens[9].begin), "\"a<b\"");
}

// Empty input counts as success: one result comes back, with no problem and no tokens.
TEST(WalledLexer, AnEmptySourceHasNoTokens) {
    std::string empty;
    std::vector<LexedSource> lexed = lexWalled({&empty}, 1);
    ASSERT_EQ(lexed.size(), 1u);
    EXPECT_EQ(lexed[0].problem, "");
    EXPECT_TRUE(lexed[0].tokens.empty());
}

}  // namespace
