// Whole-program tests of the submission packager: out/submit runs in a scratch
// examinee's directory with a recording stand-in for the secure-copy client.
#include "NotSentReason.h"
#include "Receipt.h"
#include "RunProgram.h"
#include "ScratchDirectory.h"
#include "TarMembers.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <set>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The build passes these in as macros, so the tests have no fixed paths of their own and fail to
// compile when one is not defined.
const std::string submitProgram = SUBMIT_PROGRAM;
const std::string recordingClient = RECORDING_CLIENT;
const std::string destination = SUBMIT_DESTINATION;

// The order matters: the archive test expects the members exactly in this sequence.
// signature_notes.cpp has "signature" in its name on purpose, to show that the listing drops its
// line while the archive keeps the file.
const std::vector<std::string> sources = {"build/ArchivioMusicale.cpp", "build/Zeta.cpp",
                                          "build/signature_notes.cpp"};
const std::vector<std::string> headers = {"build/Album.h", "build/ArchivioMusicale.h"};

// Returns the content of the first member with this name. A missing member gives nullopt, which
// stays distinct from a member that is there but empty; the signature tests depend on that
// difference.
std::optional<std::string> memberContent(const std::vector<TarMember>& members,
                                         const std::string& name) {
    auto found = std::find_if(members.begin(), members.end(),
                              [&](const TarMember& member) { return member.name == name; });
    if (found == members.end()) return std::nullopt;
    return found->content;
}

// An examinee's working directory: sources, headers, the key (private, as the
// kit ships it) and a stray file in build/, and a transfer-command file
// "transfer" naming the recording client.
class Workspace {
  public:
    Workspace() {
        // Each file holds its own name, so a mix-up of two members' contents would show in a
        // comparison.
        for (const auto& name : sources) scratch.write(name, "// source " + name + "\n");
        for (const auto& name : headers) scratch.write(name, "// header " + name + "\n");
        scratch.write("build/rsa", "not really a private key\n");
        // Set explicitly so that the result does not depend on the umask. With a mode open to
        // others the packager would print a line about the key, and tests that expect an empty
        // error stream would fail.
        std::filesystem::permissions(scratch.pathOf("build/rsa"), std::filesystem::perms(0600));
        scratch.write("build/notes.txt", "never handed in\n");
        scratch.write("transfer", recordingClient + " --recorded\n");
    }

    // Passes the arguments on exactly as given, with nothing added, so the usage tests can also
    // call the packager with too few. Running in the scratch directory makes relative names such
    // as "transfer" and "build/rsa" refer to this workspace.
    ProgramResult submit(const std::vector<std::string>& arguments) const {
        std::vector<std::string> argv{program};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        ProgramOptions options;
        options.workingDirectory = scratch.path();
        return runProgram(argv, options);
    }

    // The usual call, with the transfer-command file that the constructor wrote or that the test
    // has put in its place.
    ProgramResult submit(const std::string& signatureCommand, const std::string& baseName) const {
        return submit({signatureCommand, baseName, "transfer"});
    }

    // The recording client leaves its argument record in the working directory, so the presence of
    // that file shows that it was started. A workspace that is used for two runs keeps the record
    // of the first until the second replaces it.
    bool clientRan() const { return scratch.exists("client-argv"); }

    // The archive that the client was given, by its name in the working directory.
    // The name of the file the client was given, without the "./" before it.
    std::string handedToClient() const {
        // The archive is the last argument but one, since the destination closes the list. With
        // client, --recorded, -i, build/rsa, ./handin.X.tar.gz and the destination there are six
        // arguments, so index 4 is taken and "handin.X.tar.gz" returned. Fewer than two arguments
        // give an empty string.
        std::vector<std::string> arguments = clientArguments();
        std::string path = arguments.size() >= 2 ? arguments[arguments.size() - 2] : "";
        return path.rfind("./", 0) == 0 ? path.substr(2) : path;
    }

    std::vector<std::string> clientArguments() const {
        std::vector<std::string> arguments;
        std::istringstream record(scratch.read("client-argv"));
        // The record separates arguments by NUL bytes, the one character an argument cannot hold,
        // so names with blanks or line breaks come back whole. An empty argument between two NULs
        // is kept as an empty string.
        for (std::string argument; std::getline(record, argument, '\0');) {
            arguments.push_back(argument);
        }
        return arguments;
    }

    std::vector<TarMember> archive(const std::string& baseName) const {
        return readTarMembers(scratch.pathOf(baseName + ".tar.gz"));
    }

    // The result has three outcomes: nullopt when the archive has no signature member, an empty
    // string when the member is empty, and otherwise its text including the line break.
    std::optional<std::string> archivedSignature(const std::string& baseName) const {
        return memberContent(archive(baseName), "signature");
    }

    // Public so that tests can add, replace or remove files before a run and look at what is left
    // after it.
    ScratchDirectory scratch;
    // The packager to run: the kit's own, or one made with a signature pattern.
    std::string program = submitProgram;
};

// Keeps the archive's order and any duplicates, so a comparison with an expected list checks the
// sequence and the count as well as the names.
std::vector<std::string> namesOf(const std::vector<TarMember>& members) {
    std::vector<std::string> names;
    for (const auto& member : members) names.push_back(member.name);
    return names;
}

// The name under which the server keeps the archive NAME.tar.gz of the
// workspace: NAME, a dot, the first 16 hex digits of its SHA-256, ".tar.gz".
std::string handInName(const Workspace& workspace, const std::string& baseName) {
    // The digest is taken from the local archive as it is now, so after a second run this gives
    // the second hand-in's name. Call it only once the archive exists. Around the base name it
    // adds 1 + 16 + 7 = 24 bytes, the figure behind the length limits tested below.
    std::string digest = sha256sumOf(workspace.scratch.pathOf(baseName + ".tar.gz"));
    return baseName + "." + digest.substr(0, 16) + ".tar.gz";
}

// The words from the transfer-command file come first, then what the packager adds. leadingWords
// is a copy, so the caller's list does not change.
std::vector<std::string> expectedClientArguments(std::vector<std::string> leadingWords,
                                                 const Workspace& workspace,
                                                 const std::string& baseName) {
    // The "./" is part of the contract: without it a client could take an archive named "-r..."
    // for an option, or "host:..." for a remote file.
    leadingWords.insert(leadingWords.end(),
                        {"-i", "build/rsa", "./" + handInName(workspace, baseName), destination});
    return leadingWords;
}

// The lines of the packager's own on a stream.
std::vector<std::string> ownLines(const std::string& stream) {
    std::vector<std::string> lines;
    std::istringstream text(stream);
    for (std::string line; std::getline(text, line);) {
        // The prefix must stand at the very start of the line. Messages from the shell, tar, the
        // compiler or the client are dropped, and so is the line that begins with "usage: submit".
        if (line.rfind("submit: ", 0) == 0) lines.push_back(line);
    }
    return lines;
}

TEST(Submit, ArchiveHoldsSourcesThenHeadersThenSignature) {
    Workspace workspace;
    // A file from an earlier run must neither reach the archive nor survive: the content check
    // below expects the new text, and the last check expects the file to be gone.
    workspace.scratch.write("signature", "left over from an earlier run\n");

    ProgramResult result = workspace.submit("echo examinee 1234", "handin");

    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<TarMember> members = workspace.archive("handin");
    std::vector<std::string> expectedNames = sources;
    expectedNames.insert(expectedNames.end(), headers.begin(), headers.end());
    expectedNames.push_back("signature");
    // Fatal, because the loop and back() below rely on the list having the expected members.
    ASSERT_EQ(namesOf(members), expectedNames);
    // The bound i + 1 < size leaves out the last member. That is the signature, whose file the
    // packager has deleted, so it is compared with the command's output instead.
    for (std::size_t i = 0; i + 1 < members.size(); ++i) {
        EXPECT_EQ(members[i].content, workspace.scratch.read(members[i].name)) << members[i].name;
    }
    EXPECT_EQ(members.back().content, "examinee 1234\n");
    EXPECT_FALSE(workspace.scratch.exists("signature"));
}

TEST(Submit, ListingLeavesOutLinesNamingTheSignatureAndEndsWithTheReceipt) {
    Workspace workspace;

    ProgramResult result = workspace.submit("echo examinee", "handin");

    // Four of the five source and header files appear. build/signature_notes.cpp is missing
    // because its name contains "signature", as does the signature file itself.
    const std::string listing =
        "build/ArchivioMusicale.cpp\nbuild/Zeta.cpp\nbuild/Album.h\nbuild/ArchivioMusicale.h\n";
    EXPECT_EQ(result.out.substr(0, listing.size()), listing);
    // Whatever follows the listing has to parse as the receipt.
    EXPECT_TRUE(receiptOf(result.out.substr(listing.size()))) << result.out;
    // Four listing lines and one receipt line make five line breaks, so an extra line anywhere in
    // the output fails here.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 5) << result.out;
    // The omission concerns the listing alone; the file itself must still be in the archive.
    EXPECT_TRUE(memberContent(workspace.archive("handin"), "build/signature_notes.cpp"));
}

TEST(Submit, ReceiptNamesWhereTheArchiveWentAndItsDigest) {
    Workspace workspace;

    ProgramResult result = workspace.submit("echo examinee", "handin");

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    std::optional<Receipt> receipt = receiptOf(result.out);
    ASSERT_TRUE(receipt) << result.out;
    const std::string copied = workspace.scratch.pathOf("client-copy");
    // The digest is taken from the copy that the client made, so the receipt is checked against
    // the bytes the client could read and not just against the local archive.
    EXPECT_EQ(receipt->sha256, sha256sumOf(copied));
    EXPECT_EQ(receipt->remote, destination + "/" + handInName(workspace, "handin"));
    // The local archive keeps its name, and beside it the copy that was sent
    // keeps the name it has on the server.
    EXPECT_EQ(workspace.scratch.read("handin.tar.gz"), workspace.scratch.read("client-copy"));
    EXPECT_EQ(workspace.handedToClient(), handInName(workspace, "handin"));
    EXPECT_EQ(workspace.scratch.read(handInName(workspace, "handin")),
              workspace.scratch.read("client-copy"));
}

struct TransferCase {
    std::string description;
    // The transfer-command file's content after the client's name.
    std::string afterClient;
    // Created empty in the working directory before the run, as candidates for the file name
    // patterns.
    std::vector<std::string> filesBeside;
    std::vector<std::string> expectedWordsAfterClient;
};

TEST(Submit, ClientGetsItsOwnWordsThenKeyArchiveAndDestination) {
    // Each text directly follows the client's name, so it starts with a blank or a line break to
    // end that word. A # opens a comment only as the first non-blank of a line: "  # -v" vanishes,
    // while "a#b" stays a word. Patterns are the one expansion made; $HOME and `id` reach the
    // client unchanged.
    const std::vector<TransferCase> cases = {
        {"one option and a line break", " --verbose\n", {}, {"--verbose"}},
        {"blanks, tabs and blank lines between words",
         "\t -P\t2222\n\n  -o   BatchMode=yes\n\n\n",
         {},
         {"-P", "2222", "-o", "BatchMode=yes"}},
        {"lines that start with # are left out, blanks before them too",
         "\n# the examiner's server\n-P 2222\n  # -v\n#\n-q\n",
         {},
         {"-P", "2222", "-q"}},
        {"dollars, backquotes, semicolons and pipes are plain characters",
         " $HOME `id` a;b |c &d a#b",
         {},
         {"$HOME", "`id`", "a;b", "|c", "&d", "a#b"}},
        {"a pattern expands to the matching names in sorted order",
         " opt-*.conf",
         {"opt-b.conf", "opt-a.conf", "other.conf"},
         {"opt-a.conf", "opt-b.conf"}},
        {"a pattern that matches nothing stays as it is", " none-*.conf", {}, {"none-*.conf"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        // A fresh workspace for each case, so that a client record or pattern match left by one
        // cannot satisfy the next.
        Workspace workspace;
        // opt-b.conf is written before opt-a.conf, so the order of creation differs from the
        // sorted order the case expects; other.conf must not match.
        for (const auto& name : testCase.filesBeside) workspace.scratch.write(name, "");
        workspace.scratch.write("transfer", recordingClient + testCase.afterClient);

        ProgramResult result = workspace.submit("echo examinee", "handin");

        EXPECT_EQ(result.exitCode, 0) << result.err;
        // Without a client record the comparison below would have nothing to read. A fatal check
        // ends the whole test, so later cases are not run either.
        ASSERT_TRUE(workspace.clientRan()) << result.err;
        // The record begins with the program name, so the expected list does too.
        std::vector<std::string> leadingWords{recordingClient};
        leadingWords.insert(leadingWords.end(), testCase.expectedWordsAfterClient.begin(),
                            testCase.expectedWordsAfterClient.end());
        EXPECT_EQ(workspace.clientArguments(),
                  expectedClientArguments(leadingWords, workspace, "handin"));
    }
}

TEST(Submit, ArgumentsAfterTheThirdAreIgnored) {
    Workspace workspace;

    // The fourth word must neither cause a usage error nor show up among the client's arguments.
    ProgramResult result = workspace.submit({"echo examinee", "handin", "transfer", "extra"});

    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(workspace.clientRan());
    EXPECT_EQ(workspace.clientArguments(),
              expectedClientArguments({recordingClient, "--recorded"}, workspace, "handin"));
}

TEST(Submit, HostileBaseNameIsTakenLiterallyAndThatArchiveIsCopied) {
    struct Case {
        std::string description;
        std::string baseName;
    };
    // Several names carry a command that would create a file called "injected" if a shell ever
    // interpreted them. The longest has 255 - 24 = 231 bytes where NAME_MAX is 255, so with the 24
    // bytes that the hand-in name adds it just fits in a file name.
    const std::vector<Case> cases = {
        {"blanks", "my hand in"},
        {"quotes", "it's \"mine\""},
        {"dollar signs and backquotes", "$(touch injected)`touch injected`$HOME"},
        {"a semicolon", "handin; touch injected"},
        {"pattern characters", "*[ab]?"},
        {"a line break", "two\nlines"},
        {"a leading dash, which a client would read as an option", "-r"},
        {"a colon, which scp reads as the end of a host name", "host:handin"},
        {"as long as it may be", std::string(NAME_MAX - 24, 'n')},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;
        const std::string archiveName = testCase.baseName + ".tar.gz";

        ProgramResult result = workspace.submit("echo examinee", testCase.baseName);

        EXPECT_EQ(result.exitCode, 0) << result.err;
        ASSERT_TRUE(workspace.scratch.exists(archiveName));
        const std::string sent = handInName(workspace, testCase.baseName);
        // Comparing the whole directory catches what single checks would miss: an "injected" file,
        // a signature left behind, or an archive under a mangled name. The three client- files are
        // the recording client's own.
        EXPECT_EQ(workspace.scratch.entries(),
                  (std::set<std::string>{"build", "transfer", archiveName, sent, "client-argv",
                                         "client-status", "client-copy"}));
        ASSERT_TRUE(workspace.clientRan());
        EXPECT_EQ(
            workspace.clientArguments(),
            expectedClientArguments({recordingClient, "--recorded"}, workspace, testCase.baseName));
        EXPECT_EQ(workspace.scratch.read("client-copy"), workspace.scratch.read(archiveName));
        // The archive is opened under the literal name again, which shows that the signature step
        // was not disturbed by it either.
        EXPECT_EQ(workspace.archivedSignature(testCase.baseName), "examinee\n");
    }
}

// Every usage error: a line naming the rule (none for too few arguments) and
// the usage line, status 2, and no step run.
TEST(Submit, AUsageErrorRunsNoStep) {
    struct Case {
        std::string description;
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::string usage =
        "usage: submit SIGNATURE-COMMAND ARCHIVE-NAME TRANSFER-COMMAND-FILE\n";
    const std::string slash =
        "submit: the archive name must not hold a /: the archive is a file in this folder\n";
    // With too few arguments only the usage line is printed; a rule that is broken gets its own
    // line before it. The long name has 255 - 23 = 232 bytes, and 232 + 24 = 256 is one more than
    // a file name holds. The message spells out 231 and 255, so this case assumes a NAME_MAX of
    // 255.
    const std::vector<Case> cases = {
        {"no arguments", {}, usage},
        {"one argument", {"echo examinee"}, usage},
        {"two arguments", {"echo examinee", "handin"}, usage},
        {"an empty archive name",
         {"echo examinee", "", "transfer"},
         "submit: the archive name must not be empty\n" + usage},
        {"an archive name with a slash",
         {"echo examinee", "mine/final", "transfer"},
         slash + usage},
        {"an archive name of only a slash", {"echo examinee", "/", "transfer"}, slash + usage},
        {"an archive name one byte longer than its hand-in name allows",
         {"echo examinee", std::string(NAME_MAX - 23, 'n'), "transfer"},
         "submit: the archive name must be at most 231 bytes long: the server keeps it as "
         "NAME.<16 hex digits>.tar.gz, and a file name holds at most 255 bytes\n" +
             usage},
        {"an empty transfer-command file name",
         {"echo examinee", "handin", ""},
         "submit: the transfer-command file name must not be empty\n" + usage},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;
        // A normal run replaces and then deletes this file, so finding it unchanged afterwards
        // shows that the signature step did not start.
        workspace.scratch.write("signature", "kept\n");
        const std::set<std::string> before = workspace.scratch.entries();

        ProgramResult result = workspace.submit(testCase.arguments);

        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, testCase.message);
        // No archive, copy or client record may have appeared, which covers the steps that would
        // leave a file.
        EXPECT_EQ(workspace.scratch.entries(), before);
        EXPECT_EQ(workspace.scratch.read("signature"), "kept\n");
        EXPECT_FALSE(workspace.clientRan());
    }
}

TEST(Submit, BuildWithoutHeadersStillArchivesSourcesAndTransfers) {
    Workspace workspace;
    for (const auto& name : headers) workspace.scratch.remove(name);

    ProgramResult result = workspace.submit("echo examinee", "handin");

    EXPECT_EQ(result.exitCode, 0);
    // The pattern itself must appear in the error output, so the user learns what was missing, yet
    // the exit status stays 0 and the hand-in goes through.
    EXPECT_NE(result.err.find("build/*.h"), std::string::npos) << result.err;
    std::vector<std::string> expectedNames = sources;
    expectedNames.push_back("signature");
    EXPECT_EQ(namesOf(workspace.archive("handin")), expectedNames);
    EXPECT_TRUE(workspace.clientRan());
    EXPECT_FALSE(workspace.scratch.exists("signature"));
}

TEST(Submit, SignatureCommandThatFailsOrPrintsNothingIsSaidAfterEveryStepRan) {
    struct Case {
        std::string description;
        std::string command;
        // What the archive's signature holds.
        std::string archived;
        // The packager's last line.
        std::string line;
    };
    const std::string runAgain =
        "; run it again with a signature command that prints your name and student number, "
        "such as 'echo YOUR NAME YOUR NUMBER' with yours in their place";
    // Status 127 is the shell's answer to a command it cannot find. The empty command succeeds, so
    // its line mentions no status. In the last case the parentheses put echo and exit in one
    // subshell whose output is redirected as a whole, so the name is archived although the status
    // is 4.
    const std::vector<Case> cases = {
        {"a typo in the command", "ehco Mario Rossi", "",
         "submit: the archive was sent without a signature: the signature command exited with "
         "status 127 and printed nothing" +
             runAgain},
        {"an empty command", "", "",
         "submit: the archive was sent without a signature: the signature command printed "
         "nothing" +
             runAgain},
        {"a blank first line", "printf ' \\nMario Rossi\\n'", " \nMario Rossi\n",
         "submit: the archive was sent without a signature: the signature command printed a "
         "blank first line" +
             runAgain},
        // The redirection applies to the last command of the line only, so
        // the echo reaches the user and the failing exit leaves it empty.
        {"a failing last command", "echo partial; exit 3", "",
         "submit: the archive was sent without a signature: the signature command exited with "
         "status 3 and printed nothing" +
             runAgain},
        {"a name from a command that failed", "(echo Mario Rossi; exit 4)", "Mario Rossi\n",
         "submit: the archive was sent with a signature that may be incomplete: the signature "
         "command exited with status 4" +
             runAgain},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;

        ProgramResult result = workspace.submit(testCase.command, "handin");

        // The status is 1 although the archive was sent: a doubtful signature needs the user's
        // attention, while the receipt below still confirms the transfer.
        EXPECT_EQ(result.exitCode, 1) << result.err;
        // The expected text is compared with an optional, so an empty string here demands a
        // signature member that is present and empty; a missing member would fail.
        EXPECT_EQ(workspace.archivedSignature("handin"), testCase.archived);
        EXPECT_FALSE(workspace.scratch.exists("signature"));
        ASSERT_TRUE(workspace.clientRan());
        EXPECT_TRUE(receiptOf(result.out)) << result.out;
        EXPECT_EQ(ownLines(result.err), std::vector<std::string>{testCase.line}) << result.err;
        // Takes as many characters from the end as the line has, plus one for its line break. This
        // shows that nothing, not even a message from the shell or the client, comes after the
        // packager's line.
        EXPECT_EQ(result.err.substr(result.err.size() - testCase.line.size() - 1),
                  testCase.line + "\n");
    }
}

TEST(Submit, SignatureThatNamesNobodyIsSaidAfterEveryStepRan) {
    struct Case {
        std::string description;
        std::string program;
        std::string command;
        // The packager's last line.
        std::string line;
    };
    const std::string example =
        "; run it again with a signature command that prints your own name and student number: "
        "SIGNATURE='echo YOUR NAME YOUR NUMBER' with yours in their place";
    // Has to equal the pattern built into the patterned packager, since the message quotes it.
    // "Dave Neri" fails it for want of a blank and six digits at the end.
    const std::string pattern = "^[A-Za-z' ]+ [0-9]{6}$";
    // The second case differs from the example in capitals and a comma and must still be
    // recognised. The third fits the pattern, "Mario Rossi" followed by a blank and 123456, and
    // must nevertheless be reported as the example: fitting the pattern does not excuse it.
    const std::vector<Case> cases = {
        {"the README's example", submitProgram, "echo Mario Rossi 123456",
         "submit: the archive was sent with the README's example signature (Mario Rossi 123456) "
         "instead of yours" +
             example},
        {"the README's example in other capitals", submitProgram, "echo 'mario ROSSI, 123456'",
         "submit: the archive was sent with the README's example signature (mario ROSSI, 123456) "
         "instead of yours" +
             example},
        {"the README's example under a pattern it fits", SUBMIT_PATTERNED_PROGRAM,
         "echo Mario Rossi 123456",
         "submit: the archive was sent with the README's example signature (Mario Rossi 123456) "
         "instead of yours" +
             example},
        {"a name without the number the pattern asks for", SUBMIT_PATTERNED_PROGRAM,
         "echo Dave Neri",
         "submit: the archive was sent with a signature that does not fit the examiner's "
         "pattern " +
             pattern +
             " (Dave Neri); run it again with a signature command whose first line fits it, "
             "such as your name and student number"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;
        // Selects the packager for this case; submit reads the member on each call, so it has to
        // be set before the run.
        workspace.program = testCase.program;

        ProgramResult result = workspace.submit(testCase.command, "handin");

        EXPECT_EQ(result.exitCode, 1) << result.err;
        // Only the presence of the signature is checked here: a signature that is complained about
        // is still archived and sent.
        EXPECT_TRUE(workspace.archivedSignature("handin"));
        EXPECT_FALSE(workspace.scratch.exists("signature"));
        ASSERT_TRUE(workspace.clientRan());
        EXPECT_TRUE(receiptOf(result.out)) << result.out;
        EXPECT_EQ(ownLines(result.err), std::vector<std::string>{testCase.line}) << result.err;
    }
}

TEST(Submit, SignatureThatFitsThePatternIsSentAsAnyOther) {
    Workspace workspace;
    workspace.program = SUBMIT_PATTERNED_PROGRAM;

    // "Dave Neri" consists of letters and a blank, then come a blank and the six digits 100004, so
    // the whole first line fits the pattern.
    ProgramResult result = workspace.submit("echo Dave Neri 100004", "handin");

    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(workspace.archivedSignature("handin"), "Dave Neri 100004\n");
    // Other programs may write to the error stream, but the packager itself must have nothing to
    // say.
    EXPECT_TRUE(ownLines(result.err).empty()) << result.err;
}

TEST(Submit, UnsignedArchiveThatWasNotSentIsSaidToBoth) {
    Workspace workspace;
    // Together with the mistyped command below this makes two independent failures in one run, and
    // neither may hide the other.
    workspace.scratch.remove("transfer");

    ProgramResult result = workspace.submit("ehco Mario Rossi", "handin");

    EXPECT_EQ(result.exitCode, 1);
    // The order is fixed: the signature line first, the not-sent line last. The first says "the
    // archive holds no signature" and not "was sent without", since nothing was sent in this run.
    EXPECT_EQ(ownLines(result.err),
              (std::vector<std::string>{
                  "submit: the archive holds no signature: the signature command exited with "
                  "status 127 and printed nothing; run it again with a signature command that "
                  "prints your name and student number, such as 'echo YOUR NAME YOUR NUMBER' with "
                  "yours in their place",
                  "submit: the submission was not sent: cannot read transfer: No such file or "
                  "directory; handin.tar.gz is kept, so the same command can be run again"}))
        << result.err;
    EXPECT_FALSE(receiptOf(result.out));
}

TEST(Submit, TransferThatCannotRunIsReportedAsNotSent) {
    struct Case {
        std::string description;
        std::string commandFile;
        // Tells the loop what to put under the name commandFile: nothing, a folder, or a file with
        // the given content.
        enum class Kind { Missing, Directory, File } kind;
        // What a command file of kind File holds.
        std::string content;
        // The reason that the packager's not-sent line must give.
        std::string reason;
    };
    const std::string quoteReason =
        ": a quote would reach the client as it is (the words are split at blanks, and no quote "
        "is removed); write them without quotes";
    const std::vector<Case> cases = {
        {"a file that does not exist", "no-such-file", Case::Kind::Missing, "",
         "cannot read no-such-file: No such file or directory"},
        {"a directory", "folder", Case::Kind::Directory, "", "cannot read folder: Is a directory"},
        {"an empty file", "empty", Case::Kind::File, "", "empty names no transfer program"},
        {"only blanks and line breaks", "blank", Case::Kind::File, " \t\n\n ",
         "blank names no transfer program"},
        {"only comments", "comments", Case::Kind::File, "# scp -P 2222\n  #\n",
         "comments names no transfer program"},
        {"double quotes around an option", "transfer", Case::Kind::File,
         "# the client\nscp\n-o \"UserKnownHostsFile=known hosts\"\n",
         "transfer, line 3" + quoteReason},
        {"a single quote inside a word", "transfer", Case::Kind::File, "scp -o User='exam'\n",
         "transfer, line 1" + quoteReason},
        {"a program that does not exist", "transfer", Case::Kind::File,
         "no-such-transfer-client -v\n",
         "cannot run no-such-transfer-client: No such file or directory"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;
        // The workspace comes with a working transfer file; it is removed so that only the case's
        // own file can be found.
        workspace.scratch.remove("transfer");
        if (testCase.kind == Case::Kind::Directory) {
            // Writing a file inside it is what brings the folder into being.
            workspace.scratch.write(testCase.commandFile + "/inside", "");
        }
        if (testCase.kind == Case::Kind::File) {
            workspace.scratch.write(testCase.commandFile, testCase.content);
        }

        ProgramResult result = workspace.submit({"echo examinee", "handin", testCase.commandFile});

        EXPECT_EQ(result.exitCode, 1);
        // The result is an optional, so a missing not-sent line fails this comparison just as a
        // wrong reason does.
        EXPECT_EQ(notSentReason(result.err, "handin.tar.gz"), testCase.reason) << result.err;
        EXPECT_FALSE(workspace.clientRan());
        EXPECT_FALSE(receiptOf(result.out));
        // The archive has to survive a failed transfer, since the not-sent line promises that it
        // is kept.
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
    // These are regular expressions, so the dot of "./client" and the parentheses are escaped. The
    // signal's description is left open as .+ because its wording depends on the system. In the
    // script, $$ is the shell's own process number, so the client ends itself.
    const std::vector<Case> cases = {
        {"a non-zero exit status", "exit 3", "\\./client exited with status 3"},
        {"a signal", "kill -TERM $$", "\\./client was ended by signal 15 \\(.+\\)"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;
        // The message goes to the error stream before the client fails, so the test can see that
        // the packager passes it on.
        workspace.scratch.write("client",
                                "#!/bin/sh\necho lost connection >&2\n" + testCase.script + "\n");
        // The add option sets the execute bit beside the existing ones; without it the mode would
        // be replaced and the shell could no longer read the script.
        std::filesystem::permissions(workspace.scratch.pathOf("client"),
                                     std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        workspace.scratch.write("transfer", "./client\n");

        ProgramResult result = workspace.submit("echo examinee", "handin");

        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find("lost connection\n"), std::string::npos) << result.err;
        std::optional<std::string> reason = notSentReason(result.err, "handin.tar.gz");
        ASSERT_TRUE(reason) << result.err;
        // regex_match needs the entire reason to fit, so extra text before or after it fails.
        EXPECT_TRUE(std::regex_match(*reason, std::regex(testCase.reason))) << *reason;
        EXPECT_FALSE(receiptOf(result.out));
        EXPECT_TRUE(workspace.scratch.exists("handin.tar.gz"));
    }
}

TEST(Submit, KeyThatOthersCanReadIsMadePrivateAndSaid) {
    struct Case {
        std::string description;
        std::filesystem::perms mode;
        std::string line;
    };
    // An empty line stands for a key that must be left alone. Mode 0400 belongs there: it is
    // stricter than 0600 and must not be widened to it.
    const std::vector<Case> cases = {
        {"readable by all", std::filesystem::perms(0644),
         "submit: build/rsa could be read by others (mode 0644); it is now 0600, as ssh "
         "requires\n"},
        {"readable by the group only", std::filesystem::perms(0640),
         "submit: build/rsa could be read by others (mode 0640); it is now 0600, as ssh "
         "requires\n"},
        {"private already", std::filesystem::perms(0600), ""},
        {"private and read-only", std::filesystem::perms(0400), ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;
        const std::string key = workspace.scratch.pathOf("build/rsa");
        std::filesystem::permissions(key, testCase.mode);

        ProgramResult result = workspace.submit("echo examinee", "handin");

        EXPECT_EQ(result.exitCode, 0) << result.err;
        // The whole error stream is compared, so a key that is already private has to produce no
        // output at all.
        EXPECT_EQ(result.err, testCase.line);
        // A reported key must end up as 0600, and one that was not reported must keep the mode the
        // case gave it.
        std::filesystem::perms expected =
            testCase.line.empty() ? testCase.mode : std::filesystem::perms(0600);
        EXPECT_EQ(std::filesystem::status(key).permissions(), expected);
        // Changing the mode must not touch the key's content.
        EXPECT_EQ(workspace.scratch.read("build/rsa"), "not really a private key\n");
        EXPECT_TRUE(workspace.clientRan());
    }
}

TEST(Submit, ARunAgainKeepsTheCopyThatWasSentBefore) {
    Workspace workspace;
    ASSERT_EQ(workspace.submit("echo first", "handin").exitCode, 0);
    // Read before the second run, because that run overwrites the client's record.
    const std::string firstSent = workspace.handedToClient();
    const std::string firstArchive = workspace.scratch.read(firstSent);

    ProgramResult result = workspace.submit("echo second", "handin");

    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string secondArchive = workspace.scratch.read("handin.tar.gz");
    // Makes sure that the two runs really produced different archives; otherwise the checks on the
    // earlier copy would prove nothing.
    EXPECT_NE(secondArchive, firstArchive);
    EXPECT_EQ(workspace.archivedSignature("handin"), "second\n");
    EXPECT_EQ(workspace.scratch.read("client-copy"), secondArchive);
    EXPECT_NE(workspace.handedToClient(), firstSent);
    // The name contains a digest of the content, so the second archive gets another name and the
    // first copy stays untouched beside it.
    EXPECT_EQ(workspace.scratch.read(firstSent), firstArchive);
    // "handin." has 7 characters, so the 16 digits start at position 7. They must still match the
    // digest of the copy they name.
    EXPECT_EQ(sha256sumOf(workspace.scratch.pathOf(firstSent)).substr(0, 16),
              firstSent.substr(std::string("handin.").size(), 16));
}

// The packager's own line for a source that does not compile, sent or not.
std::string compileLine(bool sent) {
    // The wording follows the outcome: "will see" once the archive is with the examiner, "would
    // see" when it is still only here.
    return std::string("submit: build/ArchivioMusicale.cpp does not compile: ") +
           (sent ? "it was handed in as it is, and the examiner will see a compile error"
                 : "the archive holds it as it is, and the examiner would see a compile error") +
           "; `make` shows the compiler's messages";
}

// The deadline comes first: a source that does not compile is handed in as it
// is, the exit status stays what the hand-in makes it, and one line says it.
TEST(Submit, ASourceThatDoesNotCompileIsHandedInAsItIsAndSaidInOneLine) {
    struct Case {
        std::string description;
        // build/ArchivioMusicale.cpp, none when empty.
        std::string source;
        // The complete content of the transfer-command file, client name included, unlike the
        // cases above that give only what follows it.
        std::string transfer;
        int exitCode;
        std::vector<std::string> ownLines;
    };
    // The class is not declared and "missing" is not defined, so no compiler option could make
    // this pass.
    const std::string broken = "int ArchivioMusicale::metodo1() { return missing; }\n";
    // A header of the kit's archive/, where both kits keep Album.h.
    const std::string usesTheKitsHeader =
        "#include \"Record.h\"\nint price() { return Record().price; }\n";
    const std::string client = recordingClient + "\n";
    // false is a standard program that ignores its arguments and exits with status 1, which makes
    // it a transfer client that reliably fails.
    const std::string notSent =
        "submit: the submission was not sent: false exited with status 1; handin.tar.gz is kept, "
        "so the same command can be run again";
    const std::vector<Case> cases = {
        {"sent", broken, client, 0, {compileLine(true)}},
        {"not sent: the line before the reason",
         broken,
         "false\n",
         1,
         {compileLine(false), notSent}},
        {"a source that compiles with the kit's include folders", usesTheKitsHeader, client, 0, {}},
        {"no source", "", client, 0, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        Workspace workspace;
        // The including source lies in build/, so a quoted include finds this header only if the
        // check searches archive/ as well. Without that folder the case that expects no line would
        // get one.
        workspace.scratch.write("archive/Record.h", "struct Record { int price = 1; };\n");
        workspace.scratch.write("transfer", testCase.transfer);
        if (testCase.source.empty()) {
            workspace.scratch.remove("build/ArchivioMusicale.cpp");
        } else {
            workspace.scratch.write("build/ArchivioMusicale.cpp", testCase.source);
        }

        ProgramResult result = workspace.submit("echo examinee", "handin");

        EXPECT_EQ(result.exitCode, testCase.exitCode) << result.err;
        // Both streams are joined so that a line of the packager's counts wherever it was printed.
        std::vector<std::string> lines = ownLines(result.out + result.err);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const std::string& line) {
                                       // The receipt is one of the packager's own lines too. It is
                                       // taken out here because its text varies with the digest,
                                       // and its presence is checked separately below.
                                       return line.rfind("submit: handed in as ", 0) == 0;
                                   }),
                    lines.end());
        EXPECT_EQ(lines, testCase.ownLines) << result.err;
        // With no source the member must be missing altogether; otherwise it must hold the broken
        // text exactly as written.
        EXPECT_EQ(
            memberContent(workspace.archive("handin"), "build/ArchivioMusicale.cpp"),
            testCase.source.empty() ? std::nullopt : std::optional<std::string>(testCase.source));
        // In these cases a receipt and exit status 0 go together: the compile error alone changes
        // neither.
        EXPECT_EQ(receiptOf(result.out).has_value(), testCase.exitCode == 0) << result.out;
    }
}

// A compiler that does not end is stopped with everything it started, and the
// hand-in ends as if nothing had been checked.
TEST(Submit, ACompilerThatDoesNotEndIsStoppedAndSaysNothing) {
    Workspace workspace;
    // Opening a pipe with no writer waits for ever.
    ASSERT_EQ(mkfifo(workspace.scratch.pathOf("build/never").c_str(), 0600), 0);
    // The quoted include is looked up beside the source, so the compiler opens build/never and
    // blocks there.
    workspace.scratch.write("build/ArchivioMusicale.cpp", "#include \"never\"\n");

    // A packager built with a short time limit for the compile check, so the test need not wait
    // out the usual one.
    workspace.program = QUICK_CHECK_PROGRAM;
    // The steady clock is not moved by changes of the system time, which could otherwise spoil the
    // measurement.
    auto start = std::chrono::steady_clock::now();
    ProgramResult result = workspace.submit("echo examinee", "handin");
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);

    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Being stopped is no verdict on the source, so no compile line may appear; the receipt below
    // shows that the transfer still took place.
    EXPECT_EQ(ownLines(result.err), std::vector<std::string>{}) << result.err;
    EXPECT_TRUE(receiptOf(result.out)) << result.out;
    // Only a bound that no run near the 2 s limit comes close to.
    EXPECT_LT(seconds.count(), 30);
}

// Gives the test process the default interrupt and quit actions while it
// lives, so that the packager does not inherit ignored ones from whoever
// started the tests.
class DefaultInterruptAndQuit {
  public:
    DefaultInterruptAndQuit() {
        // An ignored signal stays ignored across fork and exec, so it has to be reset before the
        // packager is started. signal returns the earlier action, which the destructor puts back.
        previousInterrupt = signal(SIGINT, SIG_DFL);
        previousQuit = signal(SIGQUIT, SIG_DFL);
    }
    ~DefaultInterruptAndQuit() {
        signal(SIGINT, previousInterrupt);
        signal(SIGQUIT, previousQuit);
    }
    // A copy would restore the saved actions a second time, possibly while the other object is
    // still meant to be in force.
    DefaultInterruptAndQuit(const DefaultInterruptAndQuit&) = delete;
    DefaultInterruptAndQuit& operator=(const DefaultInterruptAndQuit&) = delete;

  private:
    sighandler_t previousInterrupt;
    sighandler_t previousQuit;
};

// The member is built before the test body and destroyed after it, so every packager started in
// these tests begins with the default actions, and the test process gets its own back even when a
// check fails.
class SubmitSignalTest : public ::testing::Test {
  protected:
    DefaultInterruptAndQuit defaults;
};

TEST_F(SubmitSignalTest, PackagerGoesOnAfterInterruptOrQuitDuringAStep) {
    // By default either signal would end the packager, so each run shows that it protects itself
    // while a step is running.
    for (const char* name : {"INT", "QUIT"}) {
        SCOPED_TRACE(name);
        Workspace workspace;

        // The shell's parent is the packager itself.
        ProgramResult result =
            workspace.submit(std::string("kill -") + name + " $PPID; echo went on", "handin");

        // No signal ended the packager. The archived "went on" then shows that the signature
        // command was allowed to finish after sending it.
        EXPECT_EQ(result.signal, 0);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(workspace.archivedSignature("handin"), "went on\n");
        EXPECT_TRUE(workspace.clientRan());
    }
}

// One line of /proc/self/status ("SigIgn", "SigBlk") as the bit set it shows.
unsigned long long statusMask(const std::string& status, const std::string& field) {
    std::string::size_type start = status.find(field + ":\t");
    // A missing field gives a mask with all bits set. The tests ask for bits to be clear, so a
    // record that lacks the field fails instead of passing unnoticed.
    if (start == std::string::npos) return ~0ULL;
    // Skips the field name, the colon and the tab, then reads 16 hex digits. For "SigIgn:" with
    // 0000000000000006 the result is 6, the bits of signals 2 and 3.
    return std::stoull(status.substr(start + field.size() + 2, 16), nullptr, 16);
}

// The kernel shows signal n as bit n - 1: SIGINT, number 2, is 0x2 and SIGQUIT, number 3, is 0x4.
// Signal numbers start at 1; 0 would make the shift count negative.
unsigned long long bitOf(int signalNumber) { return 1ULL << (signalNumber - 1); }

TEST_F(SubmitSignalTest, StepStartsWithDefaultActionsAndSigchldUnblocked) {
    Workspace workspace;

    ProgramResult result = workspace.submit("echo examinee", "handin");

    EXPECT_EQ(result.exitCode, 0) << result.err;
    ASSERT_TRUE(workspace.clientRan());
    // The client's own process status, recorded while it ran. Ignored signals and the blocked set
    // both pass through exec, so it shows what the packager handed on to its step.
    const std::string status = workspace.scratch.read("client-status");
    // The mask is 0x2 | 0x4 = 0x6, so other ignored signals do not matter. A client that ignored
    // these two could not be stopped from the keyboard.
    EXPECT_EQ(statusMask(status, "SigIgn") & (bitOf(SIGINT) | bitOf(SIGQUIT)), 0u) << status;
    // A step that started with SIGCHLD blocked would not be told when children of its own end.
    EXPECT_EQ(statusMask(status, "SigBlk") & bitOf(SIGCHLD), 0u) << status;
}

}  // namespace
