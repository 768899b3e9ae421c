// Whole-program tests of the submission packager: out/submit runs in a scratch
// examinee's directory with a recording stand-in for the secure-copy client.
#include "NotSentReason.h"
#include "RunProgram.h"
#include "ScratchDirectory.h"
#include "TarMembers.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <set>
#include <signal.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string submitProgram = SUBMIT_PROGRAM;
const std::string recordingClient = RECORDING_CLIENT;
const std::string destination = SUBMIT_DESTINATION;

const std::vector<std::string> sources = {"build/ArchivioMusicale.cpp", "build/Zeta.cpp",
                                          "build/signature_notes.cpp"};
const std::vector<std::string> headers = {"build/Album.h", "build/ArchivioMusicale.h"};

std::optional<std::string> memberContent(const std::vector<TarMember>& members,
                                         const std::string& name) {
    auto found = std::find_if(members.begin(), members.end(),
                              [&](const TarMember& member) { return member.name == name; });
    if (found == members.end()) return std::nullopt;
    return found->content;
}

// An examinee's working directory: sources, headers, the key and a stray
// file in build/, and a transfer-command file "transfer" naming the
// recording client.
class Workspace {
  public:
    Workspace() {
        for (const auto& name : sources) scratch.write(name, "// source " + name + "\n");
        for (const auto& name : headers) scratch.write(name, "// header " + name + "\n");
        scratch.write("build/rsa", "not really a private key\n");
        scratch.write("build/notes.txt", "never handed in\n");
        scratch.write("transfer", recordingClient + " --recorded\n");
    }

    ProgramResult submit(const std::vector<std::string>& arguments) const {
        std::vector<std::string> argv{submitProgram};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        ProgramOptions options;
        options.workingDirectory = scratch.path();
        return runProgram(argv, options);
    }

    ProgramResult submit(const std::string& signatureCommand, const std::string& baseName) const {
        return submit({signatureCommand, baseName, "transfer"});
    }

    bool clientRan() const { return scratch.exists("client-argv"); }

    std::vector<std::string> clientArguments() const {
        std::vector<std::string> arguments;
        std::istringstream record(scratch.read("client-argv"));
        for (std::string argument; std::getline(record, argument, '\0');) {
            arguments.push_back(argument);
        }
        return arguments;
    }

    std::vector<TarMember> archive(const std::string& baseName) const {
        return readTarMembers(scratch.pathOf(baseName + ".tar.gz"));
    }

    std::optional<std::string> archivedSignature(const std::string& baseName) const {
        return memberContent(archive(baseName), "signature");
    }

    ScratchDirectory scratch;
};

std::vector<std::string> namesOf(const std::vector<TarMember>& members) {
    std::vector<std::string> names;
    for (const auto& member : members) names.push_back(member.name);
    return names;
}

std::vector<std::string> expectedClientArguments(std::vector<std::string> leadingWords,
                                                 const std::string& baseName) {
    leadingWords.insert(leadingWords.end(), {"-i", "build/rsa", baseName + ".tar.gz", destination});
    return leadingWords;
}

TEST(Submit, ArchiveHoldsSourcesThenHeadersThenSignature) {
    Workspace workspace;
    workspace.scratch.write("signature", "left over from an earlier run\n");

    ProgramResult result = workspace.submit("echo examinee 1234", "handin");

    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<TarMember> members = workspace.archive("handin");
    std::vector<std::string> expectedNames = sources;
    expectedNames.insert(expectedNames.end(), headers.begin(), headers.end());
    expectedNames.push_back("signature");
    ASSERT_EQ(namesOf(members), expectedNames);
    for (std::size_t i = 0; i + 1 < members.size(); ++i) {
        EXPECT_EQ(members[i].content, workspace.scratch.read(members[i].name)) << members[i].name;
    }
    EXPECT_EQ(members.back().content, "examinee 1234\n");
    EXPECT_FALSE(workspace.scratch.exists("signature"));
}

TEST(Submit, ListingLeavesOutLinesNamingTheSignature) {
    Workspace workspace;

    ProgramResult result = workspace.submit("echo examinee", "handin");

    EXPECT_EQ(result.out,
              "build/ArchivioMusicale.cpp\nbuild/Zeta.cpp\nbuild/Album.h\n"
              "build/ArchivioMusicale.h\n");
    EXPECT_TRUE(memberContent(workspace.archive("handin"), "build/signature_notes.cpp"));
}

struct TransferCase {
    std::string description;
    // The transfer-command file's content after the client's name.
    std::string afterClient;
    std::vector<std::string> filesBeside;
    std::vector<std::string> expectedWordsAfterClient;
};

TEST(Submit, ClientGetsItsOwnWordsThenKeyArchiveAndDestination) {
    const std::vector<TransferCase> cases = {
        {"one option and a line break", " --verbose\n", {}, {"--verbose"}},
        {"blanks, tabs and blank lines between words",
         "\t -P\t2222\n\n  -o   BatchMode=yes\n\n\n",
         {},
         {"-P", "2222", "-o", "BatchMode=yes"}},
        {"quotes, dollars, backquotes, semicolons and pipes are plain characters",
         " 'two words' \"q\" $HOME `id` a;b |c &d",
         {},
         {"'two", "words'", "\"q\"", "$HOME", "`id`", "a;b", "|c", "&d"}},
        {"a pattern expands to the matching names in sorted order",
         " opt-*.conf",
         {"opt-b.conf", "opt-a.conf", "other.conf"},
         {"opt-a.conf", "opt-b.conf"}},
        {"a pattern that matches nothing stays as it is", " none-*.conf", {}, {"none-*.conf"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;
        for (const auto& name : testCase.filesBeside) workspace.scratch.write(name, "");
        workspace.scratch.write("transfer", recordingClient + testCase.afterClient);

        ProgramResult result = workspace.submit("echo examinee", "handin");

        EXPECT_EQ(result.exitCode, 0) << result.err;
        ASSERT_TRUE(workspace.clientRan()) << result.err;
        std::vector<std::string> leadingWords{recordingClient};
        leadingWords.insert(leadingWords.end(), testCase.expectedWordsAfterClient.begin(),
                            testCase.expectedWordsAfterClient.end());
        EXPECT_EQ(workspace.clientArguments(), expectedClientArguments(leadingWords, "handin"));
    }
}

TEST(Submit, ArgumentsAfterTheThirdAreIgnored) {
    Workspace workspace;

    ProgramResult result = workspace.submit({"echo examinee", "handin", "transfer", "extra"});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(workspace.clientRan());
    EXPECT_EQ(workspace.clientArguments(),
              expectedClientArguments({recordingClient, "--recorded"}, "handin"));
}

TEST(Submit, HostileBaseNameIsTakenLiterallyAndThatArchiveIsCopied) {
    struct Case {
        std::string description;
        std::string baseName;
    };
    const std::vector<Case> cases = {
        {"blanks", "my hand in"},
        {"quotes", "it's \"mine\""},
        {"dollar signs and backquotes", "$(touch injected)`touch injected`$HOME"},
        {"a semicolon", "handin; touch injected"},
        {"pattern characters", "*[ab]?"},
        {"a line break", "two\nlines"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;
        const std::string archiveName = testCase.baseName + ".tar.gz";

        ProgramResult result = workspace.submit("echo examinee", testCase.baseName);

        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(workspace.scratch.entries(),
                  (std::set<std::string>{"build", "transfer", archiveName, "client-argv",
                                         "client-status", "client-copy"}));
        ASSERT_TRUE(workspace.clientRan());
        EXPECT_EQ(workspace.clientArguments(),
                  expectedClientArguments({recordingClient, "--recorded"}, testCase.baseName));
        ASSERT_TRUE(workspace.scratch.exists(archiveName));
        EXPECT_EQ(workspace.scratch.read("client-copy"), workspace.scratch.read(archiveName));
        EXPECT_EQ(workspace.archivedSignature(testCase.baseName), "examinee\n");
    }
}

TEST(Submit, BuildWithoutHeadersStillArchivesSourcesAndTransfers) {
    Workspace workspace;
    for (const auto& name : headers) workspace.scratch.remove(name);

    ProgramResult result = workspace.submit("echo examinee", "handin");

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.err.find("build/*.h"), std::string::npos) << result.err;
    std::vector<std::string> expectedNames = sources;
    expectedNames.push_back("signature");
    EXPECT_EQ(namesOf(workspace.archive("handin")), expectedNames);
    EXPECT_TRUE(workspace.clientRan());
    EXPECT_FALSE(workspace.scratch.exists("signature"));
}

TEST(Submit, EmptySignatureCommandArchivesAnEmptySignature) {
    Workspace workspace;

    ProgramResult result = workspace.submit("", "handin");

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(workspace.archivedSignature("handin"), "");
    EXPECT_FALSE(workspace.scratch.exists("signature"));
    EXPECT_TRUE(workspace.clientRan());
}

TEST(Submit, FailingSignatureCommandIsArchivedAllTheSame) {
    Workspace workspace;

    // The redirection applies to the last command of the line only, so the
    // echo reaches the user and the failing exit leaves the signature empty.
    ProgramResult result = workspace.submit("echo partial; exit 3", "handin");

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(workspace.archivedSignature("handin"), "");
    EXPECT_EQ(result.out.rfind("partial\n", 0), 0u) << result.out;
    EXPECT_TRUE(workspace.clientRan());
}

TEST(Submit, TransferWithoutAProgramIsReportedAsNotSent) {
    struct Case {
        std::string description;
        std::string commandFile;
        enum class Kind { Missing, Directory, File } kind;
        // What a command file of kind File holds.
        std::string content;
        // The reason that the packager's not-sent line must give.
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a file that does not exist", "no-such-file", Case::Kind::Missing, "",
         "cannot read no-such-file: No such file or directory"},
        {"a directory", "folder", Case::Kind::Directory, "", "cannot read folder: Is a directory"},
        {"an empty file", "empty", Case::Kind::File, "", "empty names no transfer program"},
        {"only blanks and line breaks", "blank", Case::Kind::File, " \t\n\n ",
         "blank names no transfer program"},
        {"a program that does not exist", "transfer", Case::Kind::File,
         "no-such-transfer-client -v\n",
         "cannot run no-such-transfer-client: No such file or directory"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;
        if (testCase.kind == Case::Kind::Directory) {
            workspace.scratch.write(testCase.commandFile + "/inside", "");
        }
        if (testCase.kind == Case::Kind::File) {
            workspace.scratch.write(testCase.commandFile, testCase.content);
        }

        ProgramResult result = workspace.submit({"echo examinee", "handin", testCase.commandFile});

        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(notSentReason(result.err, "handin.tar.gz"), testCase.reason) << result.err;
        EXPECT_FALSE(workspace.clientRan());
        EXPECT_TRUE(workspace.scratch.exists("handin.tar.gz"));
        EXPECT_FALSE(workspace.scratch.exists("signature"));
    }
}

TEST(Submit, ClientThatFailsOrIsKilledIsReportedAsNotSentAfterItsOwnMessages) {
    struct Case {
        std::string description;
        // The body of the shell script that stands in for the client.
        std::string script;
        // The reason that the packager's not-sent line must give, as a
        // regular expression.
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a non-zero exit status", "exit 3", "\\./client exited with status 3"},
        {"a signal", "kill -TERM $$", "\\./client was ended by signal 15 \\(.+\\)"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;
        workspace.scratch.write("client",
                                "#!/bin/sh\necho lost connection >&2\n" + testCase.script + "\n");
        std::filesystem::permissions(workspace.scratch.pathOf("client"),
                                     std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        workspace.scratch.write("transfer", "./client\n");

        ProgramResult result = workspace.submit("echo examinee", "handin");

        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("lost connection\n"), std::string::npos) << result.err;
        std::optional<std::string> reason = notSentReason(result.err, "handin.tar.gz");
        ASSERT_TRUE(reason) << result.err;
        EXPECT_TRUE(std::regex_match(*reason, std::regex(testCase.reason))) << *reason;
        EXPECT_TRUE(workspace.scratch.exists("handin.tar.gz"));
    }
}

TEST(Submit, SecondRunWithTheSameBaseNameReplacesAndSubmitsTheArchive) {
    Workspace workspace;
    ASSERT_EQ(workspace.submit("echo first", "handin").exitCode, 0);
    const std::string firstArchive = workspace.scratch.read("handin.tar.gz");

    ProgramResult result = workspace.submit("echo second", "handin");

    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string secondArchive = workspace.scratch.read("handin.tar.gz");
    EXPECT_NE(secondArchive, firstArchive);
    EXPECT_EQ(workspace.archivedSignature("handin"), "second\n");
    EXPECT_EQ(workspace.scratch.read("client-copy"), secondArchive);
}

TEST(Submit, FewerThanThreeArgumentsRunNoStep) {
    const std::vector<std::vector<std::string>> argumentLists = {
        {}, {"echo examinee"}, {"echo examinee", "handin"}};
    for (const auto& arguments : argumentLists) {
        SCOPED_TRACE(std::to_string(arguments.size()) + " arguments");
        Workspace workspace;
        workspace.scratch.write("signature", "kept\n");
        const std::set<std::string> before = workspace.scratch.entries();

        ProgramResult result = workspace.submit(arguments);

        EXPECT_NE(result.exitCode, 0);
        EXPECT_EQ(result.out, "");
        ASSERT_FALSE(result.err.empty());
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_EQ(result.err.back(), '\n');
        EXPECT_NE(result.err.find("usage"), std::string::npos) << result.err;
        EXPECT_EQ(workspace.scratch.entries(), before);
        EXPECT_EQ(workspace.scratch.read("signature"), "kept\n");
    }
}

// Gives the test process the default interrupt and quit actions while it
// lives, so that the packager does not inherit ignored ones from whoever
// started the tests.
class DefaultInterruptAndQuit {
  public:
    DefaultInterruptAndQuit() {
        previousInterrupt = signal(SIGINT, SIG_DFL);
        previousQuit = signal(SIGQUIT, SIG_DFL);
    }
    ~DefaultInterruptAndQuit() {
        signal(SIGINT, previousInterrupt);
        signal(SIGQUIT, previousQuit);
    }
    DefaultInterruptAndQuit(const DefaultInterruptAndQuit&) = delete;
    DefaultInterruptAndQuit& operator=(const DefaultInterruptAndQuit&) = delete;

  private:
    sighandler_t previousInterrupt;
    sighandler_t previousQuit;
};

class SubmitSignalTest : public ::testing::Test {
  protected:
    DefaultInterruptAndQuit defaults;
};

TEST_F(SubmitSignalTest, PackagerGoesOnAfterInterruptOrQuitDuringAStep) {
    for (const char* name : {"INT", "QUIT"}) {
        SCOPED_TRACE(name);
        Workspace workspace;

        // The shell's parent is the packager itself.
        ProgramResult result =
            workspace.submit(std::string("kill -") + name + " $PPID; echo went on", "handin");

        EXPECT_EQ(result.signal, 0);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(workspace.archivedSignature("handin"), "went on\n");
        EXPECT_TRUE(workspace.clientRan());
    }
}

// One line of /proc/self/status ("SigIgn", "SigBlk") as the bit set it shows.
unsigned long long statusMask(const std::string& status, const std::string& field) {
    std::string::size_type start = status.find(field + ":\t");
    if (start == std::string::npos) return ~0ULL;
    return std::stoull(status.substr(start + field.size() + 2, 16), nullptr, 16);
}

unsigned long long bitOf(int signalNumber) { return 1ULL << (signalNumber - 1); }

TEST_F(SubmitSignalTest, StepStartsWithDefaultActionsAndSigchldUnblocked) {
    Workspace workspace;

    ProgramResult result = workspace.submit("echo examinee", "handin");

    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(workspace.clientRan());
    const std::string status = workspace.scratch.read("client-status");
    EXPECT_EQ(statusMask(status, "SigIgn") & (bitOf(SIGINT) | bitOf(SIGQUIT)), 0u) << status;
    EXPECT_EQ(statusMask(status, "SigBlk") & bitOf(SIGCHLD), 0u) << status;
}

}  // namespace
