// Reading untrusted archives: what is taken, what is refused and why, and
// archives that cannot be read at all.
#include "ArchiveWriter.h"
#include "SubmissionArchive.h"
#include "TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Type = Member::Type;

// Writes archives with writeArchive, reads them back with readSubmission, and checks which members
// become sources or the signature, which are turned into notes, and when the whole file counts as
// unreadable. archiveOf uses one path in the fixture's folder, so an archive has to be read before
// the next is written. A refused member leaves the submission readable and only adds a note;
// damage to the file itself clears readable and gives the reason in problem. GoogleTest makes a
// new fixture for each test, so no folder is shared between them.
class SubmissionArchiveTest : public testing::Test {
  protected:
    std::string archiveOf(const std::vector<Member>& members) {
        std::string path = (folder.path / "submission.tar.gz").string();
        writeArchive(path, members);
        return path;
    }

    TemporaryFolder folder;
};

struct Case {
    std::string description;
    std::vector<Member> members;
    // Keyed by the file name without its folder: build/ArchivioMusicale.cpp is found under
    // ArchivioMusicale.cpp.
    std::map<std::string, std::string> sources;
    // nullopt when no signature was taken, which is not the same as a signature with nothing in
    // it.
    std::optional<std::string> signature;
    // In the order of the members in the archive, so a changed order of members changes what is
    // expected.
    std::vector<std::string> notes;
};

const Member source{"build/ArchivioMusicale.cpp", "int x;\n"};
// The line end belongs to the expected value too: the signature is handed on as it was stored, not
// trimmed.
const Member signature{"signature", "Mario Rossi 123\n"};

TEST_F(SubmissionArchiveTest, TakesOnlyPlainSourcesAndTheSignature) {
    // The place of a member decides as much as its ending: a .cpp is taken directly under build/,
    // but not beside it, in a folder below it, or with a name that starts with a dot. A hard link
    // is refused even when it points at a source that was taken.
    const std::vector<Case> cases = {
        {"a submission as the packager makes it",
         {source, {"build/ArchivioMusicale.h", "// h\n"}, signature},
         {{"ArchivioMusicale.cpp", "int x;\n"}, {"ArchivioMusicale.h", "// h\n"}},
         "Mario Rossi 123\n",
         {}},
        {"an absolute path",
         {source, {"/etc/cron.d/evil.cpp", "x"}},
         {{"ArchivioMusicale.cpp", "int x;\n"}},
         std::nullopt,
         {"refused /etc/cron.d/evil.cpp: absolute path"}},
        {"a path that climbs out",
         {{"build/../../evil.cpp", "x"}, {"..", ""}, source},
         {{"ArchivioMusicale.cpp", "int x;\n"}},
         std::nullopt,
         {"refused build/../../evil.cpp: path with ..", "refused ..: path with .."}},
        {"links of both kinds",
         {source,
          {"build/passwd.h", "", Type::SymbolicLink, "/etc/passwd"},
          {"build/again.cpp", "", Type::HardLink, "build/ArchivioMusicale.cpp"}},
         {{"ArchivioMusicale.cpp", "int x;\n"}},
         std::nullopt,
         {"refused build/passwd.h: symbolic link", "refused build/again.cpp: hard link"}},
        {"a device, a pipe and a folder",
         {{"build/null.h", "", Type::Device},
          {"build/pipe.cpp", "", Type::Fifo},
          {"build/", "", Type::Directory}},
         {},
         std::nullopt,
         {"refused build/null.h: device", "refused build/pipe.cpp: not a regular file",
          "refused build/: directory"}},
        {"files that neither pattern matches",
         {{"build/rsa", "KEY"},
          {"build/sub/x.cpp", "x"},
          {"build/.hidden.cpp", "x"},
          {"build/.h", "x"},
          {"ArchivioMusicale.cpp", "x"},
          {"signature.txt", "x"}},
         {},
         std::nullopt,
         {"refused build/rsa: not a source file or the signature",
          "refused build/sub/x.cpp: not a source file or the signature",
          "refused build/.hidden.cpp: not a source file or the signature",
          "refused build/.h: not a source file or the signature",
          "refused ArchivioMusicale.cpp: not a source file or the signature",
          "refused signature.txt: not a source file or the signature"}},
        {"a member given twice keeps the last",
         {signature, {"signature", "second\n"}},
         {},
         "second\n",
         {"signature appears twice; the last one is used"}},
    };
    for (const auto& current : cases) {
        SCOPED_TRACE(current.description);
        Submission submission = readSubmission(archiveOf(current.members));
        EXPECT_TRUE(submission.readable) << submission.problem;
        // Counts refused and repeated members as well: the archive with two signatures has 2
        // members though one signature is kept.
        EXPECT_EQ(submission.members, current.members.size());
        EXPECT_EQ(submission.sources, current.sources);
        EXPECT_EQ(submission.signature, current.signature);
        EXPECT_EQ(submission.notes, current.notes);
    }
}

TEST_F(SubmissionArchiveTest, RefusesMembersPastTheLimits) {
    ArchiveLimits limits;
    // The limit is inclusive: a.cpp with 8 bytes is taken, b.cpp with 9 is refused, and so is the
    // signature with its 16. The fourth member is small enough, but comes after the limit of 3 and
    // gets one closing note instead of its own.
    limits.fileSize = 8;
    limits.members = 3;
    Submission submission = readSubmission(archiveOf({{"build/a.cpp", "12345678"},
                                                      {"build/b.cpp", "123456789"},
                                                      signature,
                                                      {"build/c.cpp", "late"}}),
                                           limits);
    EXPECT_TRUE(submission.readable);
    EXPECT_EQ(submission.sources, (std::map<std::string, std::string>{{"a.cpp", "12345678"}}));
    EXPECT_EQ(submission.notes,
              (std::vector<std::string>{"refused build/b.cpp: larger than 8 bytes",
                                        "refused signature: larger than 8 bytes",
                                        "more than 3 members; the rest is not read"}));
}

// However long the names and however many the refused members, what the
// reader keeps is a bounded prefix of a bounded number of names.
TEST_F(SubmissionArchiveTest, NamesAndNotesAreBoundedAsTheyAreRead) {
    std::vector<Member> members{source, signature};
    const std::size_t longName = 100000;
    for (int i = 0; i < 50; ++i) {
        std::string name = std::to_string(i) + "-";
        // Pads to exactly 100000 bytes, counting the number in front that keeps the 50 names
        // apart.
        name.resize(longName, 'y');
        members.push_back({name, ""});
    }
    // 6 + 300 + 4 = 310 bytes. It has the form of a source, so only its length can be the reason
    // to refuse it.
    std::string tooLongForAFile = "build/" + std::string(300, 'a') + ".cpp";
    members.push_back({tooLongForAFile, "int y;\n"});
    Submission submission = readSubmission(archiveOf(members));
    ASSERT_TRUE(submission.readable) << submission.problem;
    EXPECT_EQ(submission.sources,
              (std::map<std::string, std::string>{{"ArchivioMusicale.cpp", "int x;\n"}}));
    // 51 members are refused, the 50 long names and the long source. 20 notes are kept and one
    // more counts the rest: 51 - 20 = 31.
    ASSERT_EQ(submission.notes.size(), 21u);
    std::string first = "0-";
    // A name is cut after 256 bytes, so the note on this one tells of 100000 - 256 = 99744 more.
    first.resize(256, 'y');
    EXPECT_EQ(submission.notes.front(), "refused " + first +
                                            " [cut: " + std::to_string(longName - 256) +
                                            " more bytes]: not a source file or the signature");
    for (const auto& note : submission.notes) EXPECT_LT(note.size(), 400u);
    EXPECT_EQ(submission.notes.back(), "and 31 more notes on the archive's members");

    // Read again in a small archive, because above the note on this name is among the 31 that are
    // only counted. Here it shows in full, with 310 - 256 = 54 bytes cut.
    Submission alone = readSubmission(archiveOf({source, {tooLongForAFile, "int y;\n"}}));
    EXPECT_EQ(alone.notes,
              (std::vector<std::string>{"refused " + tooLongForAFile.substr(0, 256) +
                                        " [cut: " + std::to_string(tooLongForAFile.size() - 256) +
                                        " more bytes]: a name longer than 255 bytes"}));
}

TEST_F(SubmissionArchiveTest, AnArchiveWithoutMembersIsReadableAndEmpty) {
    // An archive with no members is still a valid one, unlike the file of no bytes in the next
    // test.
    Submission submission = readSubmission(archiveOf({}));
    EXPECT_TRUE(submission.readable);
    EXPECT_EQ(submission.members, 0u);
    EXPECT_TRUE(submission.notes.empty());
}

TEST_F(SubmissionArchiveTest, DamagedFilesAreUnreadableWithTheirReason) {
    std::string whole = archiveOf({source, {"build/big.h", std::string(200000, 'h')}, signature});
    std::ifstream in(whole, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Damage {
        std::string description;
        std::string content;
        std::string problem;
    };
    const std::vector<Damage> damages = {
        {"a file of no bytes", "", "empty file"},
        {"text that is no archive", "just some words\n",
         "corrupt archive: Unrecognized archive format"},
        {"an archive cut short", bytes.substr(0, bytes.size() / 2),
         "corrupt archive: truncated gzip input"},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.description);
        std::string path = (folder.path / "damaged.tar.gz").string();
        // The unnamed stream is closed at the end of this statement, so the bytes are on disk
        // before readSubmission opens the path.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damage.content;
        Submission submission = readSubmission(path);
        EXPECT_FALSE(submission.readable);
        EXPECT_EQ(submission.problem, damage.problem);
    }
}

}  // namespace
